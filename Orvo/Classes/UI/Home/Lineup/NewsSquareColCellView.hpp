#pragma once

#include "GraphQL/Fragments/MetaData.hpp"
#include "GraphQL/Fragments/NewsReGroupingData.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <optional>

namespace orvo {

// A wide news card (the row's width less 16, × 150): the article's cover beside its title,
// source and publication date.
class NewsSquareColCellView : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    platform::WeakRef<platform::UILabel> dateLabel;
    platform::WeakRef<platform::UILabel> sourceLabel;
    platform::WeakRef<platform::UIImageView> imageView;
    platform::WeakRef<platform::UILabel> titleLabel;

    void configureCell(const std::optional<graphql::NewsReGroupingData>& article,
                       const std::optional<graphql::MetaData>& meta);

    // Registers the interface file "NewsSquareColCellView" (once).
    static void registerNib();
};

} // namespace orvo
