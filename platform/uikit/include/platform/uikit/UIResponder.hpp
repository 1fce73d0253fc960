#pragma once

#include "platform/uikit/Object.hpp"

namespace platform {

// An object in the responder chain: views, view controllers, the application. Text input goes to
// the first responder of the key window.
class UIResponder : public virtual Object {
public:
    ~UIResponder() override = default;

    // The next object up the chain: a view's superview, or the view controller whose root view it
    // is; a view controller's view's superview or its parent.
    virtual UIResponder* nextResponder() const { return nullptr; }

    virtual bool canBecomeFirstResponder() const { return false; }
    virtual bool becomeFirstResponder() { return false; }
    virtual bool canResignFirstResponder() const { return true; }
    virtual bool resignFirstResponder() { return true; }
    virtual bool isFirstResponder() const { return false; }
};

} // namespace platform
