/*
 * Builds the browser's bottom bar and forwards its taps. Construction creates the buttons and
 * wires them to this view, layout sizes them later, and each tap goes to the delegate if one is
 * still there. The bar holds no browsing state: its owner enables and disables the back and
 * forward buttons.
 */
#include "Classes/UI/WebView/SmartWKWebViewBottomToolbar.hpp"

#include "platform/uikit/UIColor.hpp"

namespace orvo {

namespace {

// Gives the bar's buttons one look, with a lighter title while disabled.
std::shared_ptr<platform::UIButton> barButton(const char* title, const char* identifier) {
    auto button = std::make_shared<platform::UIButton>();
    button->setTitle(title, platform::normal);
    button->setTitleColor(platform::UIColor::black(), platform::normal);
    button->setTitleColor(platform::UIColor::white(0.7), platform::disabled);
    button->setAccessibilityIdentifier(identifier);
    return button;
}

} // namespace

SmartWKWebViewBottomToolbar::SmartWKWebViewBottomToolbar(platform::CGRect frame) : UIView(frame) {
    setupView();
}

void SmartWKWebViewBottomToolbar::setupView() {
    setAccessibilityIdentifier("browser.bottomToolbar");
    contentView = std::make_shared<platform::UIView>(bounds());
    contentView->setBackgroundColor(platform::UIColor::white(0.96));
    backButton = barButton("Back", "browser.back");
    forwardButton = barButton("Forward", "browser.forward");
    shareButton = barButton("Share", "browser.share");
    backButton->addTarget(this, &SmartWKWebViewBottomToolbar::backButtonDidClicked, platform::touchUpInside);
    forwardButton->addTarget(this, &SmartWKWebViewBottomToolbar::forwardButtonDidClicked,
                             platform::touchUpInside);
    shareButton->addTarget(this, &SmartWKWebViewBottomToolbar::shareButtonDidClicked,
                           platform::touchUpInside);
    contentView->addSubview(backButton);
    contentView->addSubview(forwardButton);
    contentView->addSubview(shareButton);
    addSubview(contentView);
    // A new browser has no history, so both start disabled until the owner reports otherwise.
    backButton->setEnabled(false);
    forwardButton->setEnabled(false);
}

// The background fills the whole bar, but the buttons keep to its top 44 points, so a bar made
// taller for the bottom inset leaves that strip empty. At a width of 390 each button is 130 wide,
// starting at 0, 130 and 260.
void SmartWKWebViewBottomToolbar::layoutSubviews() {
    contentView->setFrame(bounds());
    const double third = bounds().size.width / 3;
    backButton->setFrame({0, 0, third, 44});
    forwardButton->setFrame({third, 0, third, 44});
    shareButton->setFrame({2 * third, 0, third, 44});
    UIView::layoutSubviews();
}

void SmartWKWebViewBottomToolbar::backButtonDidClicked() {
    // The delegate is held weakly, so a tap after it has gone, or before it is set, does nothing.
    if (auto* target = delegate.get()) {
        target->didClickBackButton();
    }
}

void SmartWKWebViewBottomToolbar::forwardButtonDidClicked() {
    if (auto* target = delegate.get()) {
        target->didClickForwardButton();
    }
}

void SmartWKWebViewBottomToolbar::shareButtonDidClicked() {
    if (auto* target = delegate.get()) {
        target->didClickShareButton();
    }
}

} // namespace orvo
