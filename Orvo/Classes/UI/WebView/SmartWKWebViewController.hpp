#pragma once

#include "Classes/UI/WebView/SmartWKWebViewControllerDelegate.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <string>

namespace orvo {

// The modal in-app browser.
class SmartWKWebViewController : public platform::UIViewController {
public:
    SmartWKWebViewController();

    bool isHideURL = false;
    std::string url;
    platform::WeakRef<SmartWKWebViewControllerDelegate> delegate;
};

} // namespace orvo
