/*
 * Opens web pages from a screen and styles the navigation bar they sit under. The in-app browser
 * is presented modally, with or without the platform query item, and only for text that parses as
 * an address. The QR page is pushed instead, so it needs a navigation controller.
 */
#include "App/Routing/WebPageHelpers.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/WebView/SmartWKWebViewController.hpp"
#include "Classes/UI/WebView/WebViewController.hpp"
#include "Core/Network/QueryItem.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/uikit/UIBarButtonItem.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"

namespace orvo {

void presentSmartWebView(platform::UIViewController& screen, const std::string& urlString, bool isHideURL,
                         SmartWKWebViewControllerDelegate* delegate) {
    // The check comes first, so the query item is added only to text known to parse.
    if (!platform::URL::parse(urlString)) {
        return;
    }
    screen.present(std::make_shared<SmartWKWebViewController>(SmartWKWebViewOpening{
                       appendingQueryItems(urlString, {{"platform", "ios"}}), isHideURL, delegate}),
                   true);
}

void presentPlainSmartWebView(platform::UIViewController& screen, const std::string& urlString,
                              bool isHideURL) {
    if (!platform::URL::parse(urlString)) {
        return;
    }
    screen.present(
        std::make_shared<SmartWKWebViewController>(SmartWKWebViewOpening{urlString, isHideURL, {}}), true);
}

// `close` is kept by the button and called without a test, so it must be callable when the bar is
// shown. With `hidden`, or without a navigation controller, it is discarded unused.
void applyWebPageBar(platform::UIViewController& screen, bool hidden, std::function<void()> close) {
    auto* navigation = screen.navigationController();
    if (!navigation) {
        return;
    }
    if (hidden) {
        resetNavigationBarAppearance(*navigation);
        return;
    }
    navigation->setNavigationBarHidden(false, false);
    navigation->navigationBar().setBarTintColor(platform::UIColor::white());
    // An opaque bar shows the white tint as it is, without page content blending through.
    navigation->navigationBar().setTranslucent(false);
    auto item = std::make_shared<platform::UIBarButtonItem>(platform::UIImage::named("ic_close"));
    item->setTintColor(platform::UIColor::black());
    item->setAction([close = std::move(close)](platform::UIBarButtonItem&) { close(); });
    screen.navigationItem().setRightBarButtonItem(item);
}

// The address is handed on unchecked, unlike in the browser helpers above.
void openScanQRWebPage(platform::UIViewController& screen, const std::string& urlString) {
    auto page = std::make_shared<WebViewController>(WebPageOpening{
        .urlLink = urlString, .isHiddenNav = true, .defaultNav = true, .titleNav = "Scan QR Code"});
    if (auto* navigation = screen.navigationController()) {
        navigation->pushViewController(page, true);
    }
}

} // namespace orvo
