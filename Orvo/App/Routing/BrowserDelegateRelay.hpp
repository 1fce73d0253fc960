#pragma once

#include "Classes/UI/WebView/SmartWKWebViewControllerDelegate.hpp"

#include <functional>
#include <string>

namespace orvo {

// Hands the in-app browser's sign-in and registration requests to the screen that opened it,
// for screens of other features that cannot implement the browser's delegate themselves.
class BrowserDelegateRelay : public SmartWKWebViewControllerDelegate {
public:
    std::function<void(const std::string& url)> onLogin;
    std::function<void()> onRegister;

    void doLoginWithFirstUrl(const std::string& url) override {
        if (onLogin) {
            onLogin(url);
        }
    }
    void doRegister() override {
        if (onRegister) {
            onRegister();
        }
    }
};

} // namespace orvo
