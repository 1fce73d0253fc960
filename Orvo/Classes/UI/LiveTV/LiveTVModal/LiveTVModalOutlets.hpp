#pragma once

#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace orvo {

// The views of a live programme's card, made when its view loads.
struct LiveTVModalOutlets {
    std::shared_ptr<platform::UIView> dimmedView;
    std::shared_ptr<platform::UIView> containerView;
    // The card's height, and its bottom's distance below the safe area (the card's height while it
    // is hidden below the screen, 0 once it is up).
    std::shared_ptr<platform::NSLayoutConstraint> containerViewHeightConstraint;
    std::shared_ptr<platform::NSLayoutConstraint> containerViewBottomConstraint;
    std::shared_ptr<platform::UIImageView> imageView;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> dateLabel;
    std::shared_ptr<platform::UIView> liveView;
    std::shared_ptr<platform::UILabel> liveLabel;
    std::shared_ptr<platform::UILabel> hourLabel;
};

} // namespace orvo
