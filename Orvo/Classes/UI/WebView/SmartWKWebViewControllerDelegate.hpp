#pragma once

#include "platform/uikit/Object.hpp"

#include <string>

namespace orvo {

class SmartWKWebViewController;

// What the in-app browser tells the screen that opened it.
class SmartWKWebViewControllerDelegate : public virtual platform::Object {
public:
    // The user chose to sign in from the browser's prompt; the browser has closed itself. `url` is
    // the address the browser opened with.
    virtual void doLoginWithFirstUrl(const std::string& url) = 0;
    // The user chose to register from the prompt; the browser has closed itself.
    virtual void doRegister() = 0;
    // The browser was closed (close button, the page's "back" command or the drag-down).
    virtual void didDismissWithViewController(SmartWKWebViewController& browser) { (void)browser; }
};

} // namespace orvo
