/*
 * Builds the parts the short-video web pages have in common: the site's origin and the check
 * against it, the configured web view, pull to refresh and the root layout. The origin is worked
 * out from the configured base address on each call, and the same value limits which pages may
 * send script messages. A page lays out its root first, then puts the web view into the container
 * it got back.
 */
#include "ScreenKit/Helpers/ShortVideoWebPage.hpp"

#include "Core/Network/Environment.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIRefreshControl.hpp"

namespace orvo {

// Only the host is taken from the base address: its path is dropped and the scheme is HTTPS
// whatever the base says. A base that cannot be parsed or has no host gives an empty string, which
// callers must check for.
std::string shortVideoWebOrigin() {
    const auto base = platform::URL::parse(shortVideoWebBase());
    if (!base || base->host().empty()) {
        return {};
    }
    return "https://" + base->host();
}

bool isShortVideoSiteAddress(const std::string& address) {
    const std::string origin = shortVideoWebOrigin();
    // The empty check matters: without it, an address that has no origin would equal the empty
    // origin of an unusable base.
    return !origin.empty() && platform::webOrigin(address) == origin;
}

std::shared_ptr<platform::WKWebView> makeShortVideoWebView(platform::UIView& container,
                                                           platform::WKScriptMessageHandler* handler,
                                                           const std::vector<std::string>& names) {
    // Value-initialised: g++ 12 at -O2 otherwise warns that the unset transport may be read uninitialised.
    platform::WKWebViewConfiguration configuration{};
    configuration.javaScriptEnabled = true;
    auto& controller = *configuration.userContentController;
    for (const auto& name : names) {
        controller.addScriptMessageHandler(handler, name);
    }
    // At document end the head element exists, which the script needs in order to append its tag.
    controller.addUserScript(
        {kNoZoomViewportScript, platform::WKUserScriptInjectionTime::atDocumentEnd, true});
    const std::string origin = shortVideoWebOrigin();
    // Without a site host the list names a host in the reserved "invalid" domain, which DNS does
    // not resolve, so messages from real sites are not accepted.
    controller.setAllowedOrigins({origin.empty() ? std::string("https://invalid.") : origin});
    auto webView = std::make_shared<platform::WKWebView>(container.bounds(), configuration);
    webView->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    webView->setBackgroundColor(palette::darkGrey);
    container.addSubview(webView);
    return webView;
}

// The refresh control keeps `reload` for as long as it lives, along with whatever the function has
// captured. Nothing here ends the refreshing, and an empty function is ignored.
void addPullToRefresh(platform::WKWebView& webView, std::function<void()> reload) {
    auto refresh = std::make_shared<platform::UIRefreshControl>();
    refresh->setTintColor(platform::UIColor::red());
    refresh->addAction(platform::valueChanged, [reload = std::move(reload)](platform::UIControl&) {
        if (reload) {
            reload();
        }
    });
    webView.scrollView()->setRefreshControl(std::move(refresh));
    webView.scrollView()->setBackgroundColor(palette::darkGrey);
}

ShortVideoWebLayout makeShortVideoWebLayout(platform::UIView& root, const std::string& prefix) {
    root.setBackgroundColor(palette::darkGrey);
    const auto bounds = root.bounds();
    ShortVideoWebLayout layout;
    layout.container = std::make_shared<platform::UIView>();
    layout.container->setFrame(bounds);
    layout.container->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    layout.container->setAccessibilityIdentifier(prefix + ".container");
    layout.strip = std::make_shared<platform::UIView>();
    layout.strip->setFrame({0, 0, bounds.size.width, 0});
    // The label keeps its full height inside a strip of height 0, so clipping is what hides it
    // while the strip is closed.
    layout.strip->setClipsToBounds(true);
    layout.strip->setBackgroundColor(platform::UIColor::rgb255(255, 59, 48));
    layout.strip->setAccessibilityIdentifier(prefix + ".strip");
    layout.stripLabel = std::make_shared<platform::UILabel>();
    // Leaves 16 points on each side: in a root 390 points wide the label is 358 wide.
    layout.stripLabel->setFrame({16, 0, bounds.size.width - 32, kShortVideoStripHeight});
    layout.stripLabel->setFont(platform::UIFont::systemFont(13));
    layout.stripLabel->setTextColor(platform::UIColor::white());
    layout.stripLabel->setAccessibilityIdentifier(prefix + ".stripLabel");
    layout.strip->addSubview(layout.stripLabel);
    // The container goes in first, so that the strip is drawn over it and over the web view.
    root.addSubview(layout.container);
    root.addSubview(layout.strip);
    return layout;
}

} // namespace orvo
