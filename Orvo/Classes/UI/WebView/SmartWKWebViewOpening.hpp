#pragma once

#include "Classes/UI/WebView/SmartWKWebViewControllerDelegate.hpp"
#include "platform/uikit/Object.hpp"

#include <string>

namespace orvo {

// What the opener of the in-app browser decides, handed over once when the browser is made: the
// address it loads, whether its bars show the address, and whom it tells of sign-in asked for and
// of its closing.
struct SmartWKWebViewOpening {
    std::string url;
    bool isHideURL = false;
    platform::WeakRef<SmartWKWebViewControllerDelegate> delegate;
};

} // namespace orvo
