#pragma once

#include "platform/uikit/Object.hpp"

#include <string>

namespace orvo {

// Requests of a page in the in-app browser that the app answers.
class SmartWKWebViewControllerDelegate : public virtual platform::Object {
public:
    // The page asks for sign-in before it opens `url`.
    virtual void doLoginWithFirstUrl(const std::string& url) = 0;
    // The page asks for registration.
    virtual void doRegister() = 0;
};

} // namespace orvo
