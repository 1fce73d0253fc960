#pragma once

#include "Classes/CustomView/ComingSoonCountdown.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <string>

namespace orvo {

// The poster card of sliders and grids: a picture with a "live" badge, a "new" label and a
// gallery mark, which its user shows or hides, and a coming-soon countdown line under the picture.
class SliderCollectionCell : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    static constexpr const char* nibName = "SliderCollectionCell";
    // Registers the interface file once.
    static void registerNib();

    platform::WeakRef<platform::UIImageView> ivContent;
    platform::WeakRef<platform::UILabel> lblLive;
    platform::WeakRef<platform::UILabel> lblNew;
    platform::WeakRef<platform::UIImageView> ivGallery;
    platform::WeakRef<platform::UIView> viewEventComingSoon;
    platform::WeakRef<platform::UILabel> lblEventComingSoon;
    // The release moment and the card's clock; a host that shows a coming-soon card sets both and
    // calls updateTime once a second (countdown.start does so).
    ComingSoonCountdown countdown;

    // One tick of the countdown on lblEventComingSoon.
    void updateTime();

    void layoutSubviews() override;
};

} // namespace orvo
