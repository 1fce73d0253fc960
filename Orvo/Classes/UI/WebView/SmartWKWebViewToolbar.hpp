#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIProgressView.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace orvo {

// The in-app browser's top bar: the page title, the address line, a close button and a one-point
// load-progress line along its bottom edge; only its top corners are rounded (radius 10).
class SmartWKWebViewToolbar : public platform::UIView {
public:
    static constexpr double kCornerRadius = 10;

    explicit SmartWKWebViewToolbar(platform::CGRect frame = {});

    std::shared_ptr<platform::UIView> contentView;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> addressLabel;
    std::shared_ptr<platform::UIButton> closeButton;
    std::shared_ptr<platform::UIProgressView> progressView;

    void layoutSubviews() override;
    // Title 14 points (18 with the address hidden), address 12 points.
    void setupFonts(bool hideAddress);

private:
    void setupView();
    void applyCornerMask();
};

} // namespace orvo
