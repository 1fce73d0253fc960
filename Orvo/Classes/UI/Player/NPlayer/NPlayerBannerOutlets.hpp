#pragma once

#include "platform/media/DFPBannerView.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace orvo {

// The banner's views, made when it is installed: the container, the portrait (320 x 50) and the
// landscape (468 x 60) banner, and the close image.
struct NPlayerBannerOutlets {
    std::shared_ptr<platform::UIView> adsBannerView;
    std::shared_ptr<platform::DFPBannerView> adsBannerPotraitContentView;
    std::shared_ptr<platform::DFPBannerView> adsBannerLandscapeContentView;
    std::shared_ptr<platform::UIImageView> adsBannerButtonView;
};

} // namespace orvo
