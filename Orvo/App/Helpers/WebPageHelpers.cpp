/*
 * Opens web pages from a given screen, either presented over it in the in-app browser or pushed
 * onto its navigation stack.
 */
#include "App/Helpers/WebPageHelpers.hpp"

#include "Classes/UI/WebView/SmartWKWebViewController.hpp"
#include "Classes/UI/WebView/WebViewController.hpp"
#include "Core/Network/QueryItem.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/uikit/UINavigationController.hpp"

namespace orvo {

void presentSmartWebView(platform::UIViewController& screen, const std::string& urlString, bool isHideURL,
                         SmartWKWebViewControllerDelegate* delegate) {
    // The parse only decides whether to go on: the browser gets the original text with the query
    // item appended, not the parsed URL.
    if (!platform::URL::parse(urlString)) {
        return;
    }
    auto browser = std::make_shared<SmartWKWebViewController>();
    browser->isHideURL = isHideURL;
    browser->url = appendingQueryItems(urlString, {{"platform", "ios"}});
    browser->delegate = delegate;
    screen.present(browser, true);
}

void openScanQRWebPage(platform::UIViewController& screen, const std::string& urlString) {
    auto page = std::make_shared<WebViewController>();
    page->urlLink = urlString;
    page->isHiddenNav = true;
    page->defaultNav = true;
    page->titleNav = "Scan QR Code";
    // The push needs a navigation controller; on a screen without one nothing opens, and the page
    // built above is released on return.
    if (auto* navigation = screen.navigationController()) {
        navigation->pushViewController(page, true);
    }
}

} // namespace orvo
