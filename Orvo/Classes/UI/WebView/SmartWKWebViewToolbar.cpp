/*
 * Builds and lays out the browser's top bar. The constructor creates the subviews once; each
 * layout pass then places them from the current bounds and renews the mask that rounds the top
 * corners. Whether the address label has text decides how the title is placed, while the font
 * sizes follow a separate flag given to setupFonts().
 */
#include "Classes/UI/WebView/SmartWKWebViewToolbar.hpp"

#include "platform/uikit/CAShapeLayer.hpp"
#include "platform/uikit/UIBezierPath.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

namespace orvo {

namespace {

// Falls back to the system's medium weight when the named font cannot be had.
platform::UIFont mediumFont(double size) {
    return platform::UIFont::named("HelveticaNeue-Medium", size)
        .value_or(platform::UIFont::systemFont(size, platform::UIFont::Weight::medium));
}

} // namespace

SmartWKWebViewToolbar::SmartWKWebViewToolbar(platform::CGRect frame) : UIView(frame) {
    setupView();
}

void SmartWKWebViewToolbar::setupView() {
    setAccessibilityIdentifier("browser.toolbar");
    contentView = std::make_shared<platform::UIView>(bounds());
    contentView->setBackgroundColor(platform::UIColor::white());
    titleLabel = std::make_shared<platform::UILabel>();
    titleLabel->setAccessibilityIdentifier("browser.title");
    titleLabel->setTextColor(platform::UIColor::black());
    addressLabel = std::make_shared<platform::UILabel>();
    addressLabel->setAccessibilityIdentifier("browser.address");
    addressLabel->setTextColor(platform::UIColor::white(0.45));
    closeButton = std::make_shared<platform::UIButton>();
    closeButton->setAccessibilityIdentifier("browser.close");
    closeButton->setTitle("Close", platform::normal);
    closeButton->setTitleColor(platform::UIColor::black(), platform::normal);
    for (const auto& view :
         std::initializer_list<std::shared_ptr<platform::UIView>>{titleLabel, addressLabel, closeButton}) {
        contentView->addSubview(view);
    }
    // The progress line is added after contentView, so it is drawn above that view's white
    // background.
    addSubview(contentView);
    progressView = std::make_shared<platform::UIProgressView>();
    progressView->setAccessibilityIdentifier("browser.progress");
    addSubview(progressView);
    // Must come after the labels are made, since setupFonts() uses both.
    setupFonts(false);
}

void SmartWKWebViewToolbar::layoutSubviews() {
    const auto size = bounds().size;
    progressView->setFrame({0, size.height - 1, size.width, 1});
    contentView->setFrame(bounds());
    closeButton->setFrame({size.width - 72, 0, 64, size.height});
    // With an address the title takes 20 points above it; without one it takes the full height. At
    // a width of 375 the title ends at 295 and the button starts at 303.
    const bool hasAddress = !addressLabel->text().empty();
    titleLabel->setFrame({16, hasAddress ? 4.0 : 0.0, size.width - 96, hasAddress ? 20.0 : size.height});
    addressLabel->setFrame({16, 24, size.width - 96, 16});
    applyCornerMask();
    UIView::layoutSubviews();
}

// The path is fixed to the bounds it was made from, so each layout makes a new mask; an old one
// would clip a resized bar wrongly.
void SmartWKWebViewToolbar::applyCornerMask() {
    auto mask = platform::CAShapeLayer::make();
    mask->path = platform::UIBezierPath::roundedRect(bounds(), platform::topLeft | platform::topRight,
                                                     {kCornerRadius, kCornerRadius});
    layer()->setMask(mask);
}

void SmartWKWebViewToolbar::setupFonts(bool hideAddress) {
    titleLabel->setFont(mediumFont(hideAddress ? 18 : 14));
    addressLabel->setFont(mediumFont(12));
}

} // namespace orvo
