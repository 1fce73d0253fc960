#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <string>

namespace orvo {

class SmartWKWebViewControllerDelegate;

// Presents the in-app browser on `urlString` with "platform=ios" added to its query; a text that
// does not form an address presents nothing.
void presentSmartWebView(platform::UIViewController& screen, const std::string& urlString, bool isHideURL,
                         SmartWKWebViewControllerDelegate* delegate);

// Pushes the general web page titled "Scan QR Code" on a scanned address.
void openScanQRWebPage(platform::UIViewController& screen, const std::string& urlString);

} // namespace orvo
