#pragma once

#include "Classes/UI/Home/Model/SliderHomeHorizontalCellEntity.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

namespace orvo {

// The portrait card (110 × 170) of a horizontal lineup: the picture, a "live" badge and the item's
// own label; the live badge wins over the label.
class SliderHomeHorizontalCell : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    platform::WeakRef<platform::UIView> viewMain;
    platform::WeakRef<platform::UIImageView> ivContent;
    platform::WeakRef<platform::UILabel> lblLive;
    platform::WeakRef<platform::UILabel> lblNew;
    platform::WeakRef<platform::UIImageView> ivGallery;

    void bind(const SliderHomeHorizontalCellEntity& item);

    // Registers the interface file "SliderHomeHorizontalCell" (once).
    static void registerNib();
};

} // namespace orvo
