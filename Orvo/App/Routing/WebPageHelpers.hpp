#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <functional>
#include <string>

namespace orvo {

class SmartWKWebViewControllerDelegate;

// Presents the in-app browser on `urlString` with "platform=ios" added to its query; a text that
// does not form an address presents nothing.
void presentSmartWebView(platform::UIViewController& screen, const std::string& urlString, bool isHideURL,
                         SmartWKWebViewControllerDelegate* delegate);
// Presents the in-app browser on `urlString` as it stands, without a delegate; a text that does not
// form an address presents nothing.
void presentPlainSmartWebView(platform::UIViewController& screen, const std::string& urlString,
                              bool isHideURL);

// The web pages' plain bar: shown, white, opaque, with a black "ic_close" button on the right that
// runs `close`; with `hidden` the bar goes and its look comes back from the global appearance.
void applyWebPageBar(platform::UIViewController& screen, bool hidden, std::function<void()> close);

// Pushes the general web page titled "Scan QR Code" on a scanned address.
void openScanQRWebPage(platform::UIViewController& screen, const std::string& urlString);

} // namespace orvo
