#pragma once

#include "GraphQL/Fragments/MetaData.hpp"
#include "GraphQL/Fragments/NewsTagarData.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"

#include <optional>

namespace orvo {

// A news tag card: "#tag" on a blue gradient.
class NewsPopularColCellView : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    platform::WeakRef<platform::UIButton> tagButton;

    void configureCell(const std::optional<graphql::NewsTagarData>& tag,
                       const std::optional<graphql::MetaData>& meta);

    // Registers the interface file "NewsPopularColCellView" (once).
    static void registerNib();
};

} // namespace orvo
