#pragma once

#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <string>

namespace orvo {

// The poster card of sliders and grids: a picture with a "live" badge, a "new" label and a
// gallery mark, which its user shows or hides.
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

    void layoutSubviews() override;
};

} // namespace orvo
