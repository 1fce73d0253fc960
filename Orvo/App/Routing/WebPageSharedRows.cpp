/*
 * Decides what happens to particular links in a web page's navigation. Each function tests one
 * kind of link and returns nothing when it does not match, so a caller can try them in turn and
 * stop at the first answer. They share the caller's `isTapped` flag, which a match clears and a
 * mismatch leaves for the next test.
 */
#include "App/Routing/WebPageSharedRows.hpp"

#include "App/Routing/WebPageHelpers.hpp"
#include "platform/uikit/UIApplication.hpp"

namespace orvo {

std::optional<platform::WKNavigationActionPolicy> decideAdClick(platform::UIViewController& page,
                                                                const WebPageSettings& settings,
                                                                const WebAddress& address, bool& isTapped,
                                                                SmartWKWebViewControllerDelegate* delegate) {
    // An unset host in the settings turns the row off; without the first test it would match
    // addresses that have no host.
    if (settings.adClickHost.empty() || address.host != settings.adClickHost) {
        return std::nullopt;
    }
    // The flag is copied and then cleared, so one tap counts for one decision: the tapped link is
    // cancelled and opened in the browser, and a following redirect to the same host loads in the
    // page.
    const bool tapped = isTapped;
    isTapped = false;
    if (!tapped) {
        return platform::WKNavigationActionPolicy::allow;
    }
    presentSmartWebView(page, address.absoluteString, true, delegate);
    return platform::WKNavigationActionPolicy::cancel;
}

std::optional<platform::WKNavigationActionPolicy> decideStoreLink(const WebPageSettings& settings,
                                                                  const WebAddress& address, bool& isTapped) {
    if (settings.appStoreWebHost.empty() || address.host != settings.appStoreWebHost ||
        address.scheme != "itms-appss") {
        return std::nullopt;
    }
    // What opens is the address from the settings, not the link that was followed. With none set,
    // the link still gets `allow`.
    if (!settings.sisterAudioAppStoreUrl.empty()) {
        platform::UIApplication::shared().open(settings.sisterAudioAppStoreUrl);
    }
    isTapped = false;
    return platform::WKNavigationActionPolicy::allow;
}

std::optional<platform::WKNavigationActionPolicy>
decideShareLink(const WebPageSettings& settings, const WebAddress& address, bool& isTapped,
                const std::function<void(const std::string&)>& share) {
    if (!settings.isShareLinkHost(address.host)) {
        return std::nullopt;
    }
    // A matching host without share text skips `share` but is still answered with `allow`.
    if (auto text = address.shareLinkText()) {
        share(*text);
    }
    isTapped = false;
    return platform::WKNavigationActionPolicy::allow;
}

std::optional<platform::WKNavigationActionPolicy> decideMailLink(const WebAddress& address, bool& isTapped) {
    if (address.scheme != "mailto") {
        return std::nullopt;
    }
    platform::UIApplication::shared().open(address.absoluteString);
    isTapped = false;
    return platform::WKNavigationActionPolicy::cancel;
}

} // namespace orvo
