#pragma once

#include "Classes/UI/Home/Model/HorizontalSliderCollectionCellEntity.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

namespace orvo {

// The full-width landscape card of a vertical lineup: the picture, a title-and-description area
// (8 points for live, programme and special items, else 73) and the "live" and label badges.
class HorizontalSliderCollectionCell : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    platform::WeakRef<platform::UIImageView> ivContent;
    platform::WeakRef<platform::UILabel> lblTitle;
    platform::WeakRef<platform::UILabel> lblDescription;
    platform::WeakRef<platform::UILabel> liveLabel;
    platform::WeakRef<platform::UILabel> newLabel;
    // The height of the title-and-description area (its layout constraint).
    platform::WeakRef<platform::UIView> titleDescriptionView;

    void bind(const HorizontalSliderCollectionCellEntity& item);
    void layoutSubviews() override;

    // Registers the interface file "HorizontalSliderCollectionCell" (once).
    static void registerNib();

    platform::CGFloat titleDescriptionViewHeight = 73;
};

// Whether a card of this content type keeps its title-and-description area: not for "live",
// "program" and "special".
bool hasTextArea(const std::optional<std::string>& contentType);

} // namespace orvo
