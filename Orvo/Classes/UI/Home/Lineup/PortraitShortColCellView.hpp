#pragma once

#include "Classes/UI/Home/Lineup/PortraitShortItem.hpp"
#include "GraphQL/Fragments/MetaData.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <optional>
#include <string>

namespace orvo {

// A card of the portrait-short row (100 × 130 in the row): the programme picture in a round frame with a
// coloured ring (grey once the group was watched) and the group's title under it.
class PortraitShortColCellView : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    static constexpr platform::CGSize kSize{100, 130};

    platform::WeakRef<platform::UIView> viewMain;
    platform::WeakRef<platform::UIView> viewBackground;
    platform::WeakRef<platform::UILabel> titileLabel;
    platform::WeakRef<platform::UIImageView> imageView;

    void configureCell(const std::optional<PortraitShortItem>& item,
                       const std::optional<graphql::MetaData>& meta);

    // Registers the interface file "PortraitShortColCellView" (once).
    static void registerNib();
};

} // namespace orvo
