#pragma once

#include "GraphQL/Fragments/MetaData.hpp"
#include "GraphQL/Fragments/ZapCompetitionDetailData.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"

#include <optional>

namespace orvo {

// A competition card (195 × 150): the competition's picture over a join button (the whole card
// takes the tap; the button has no action of its own).
class ZAPCompetitionColCellView : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    platform::WeakRef<platform::UIButton> buttonJoin;
    platform::WeakRef<platform::UIImageView> competitionImageView;
    platform::WeakRef<platform::UIView> joinCompetitionView;

    void configureCell(const std::optional<graphql::ZapCompetitionDetailData>& competition,
                       const std::optional<graphql::MetaData>& meta);

    // Registers the interface file "ZAPCompetitionColCellView" (once).
    static void registerNib();

private:
    void roundParts();
};

} // namespace orvo
