#pragma once

#include "ScreenKit/Base/WebPageState.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>

namespace orvo {

class UsersTalentInteractorOutputProtocol;

// What the web profile page draws. The presenter holds the page weakly.
class UsersTalentViewProtocol : public virtual platform::Object {
public:
    virtual ~UsersTalentViewProtocol() = default;

    // The profile page. On its way: the web view loads the address (or the page shown, for a
    // reload). Shown: the web view's double-tap zoom goes. Failed: the web view stays as it is.
    virtual void drawPage(const WebPageState& page) = 0;
};

// The web profile sends no request of its own: its web view loads the page.
class UsersTalentInteractorInputProtocol {
public:
    virtual ~UsersTalentInteractorInputProtocol() = default;
    std::weak_ptr<UsersTalentInteractorOutputProtocol> output;
};

class UsersTalentInteractorOutputProtocol {
public:
    virtual ~UsersTalentInteractorOutputProtocol() = default;
};

} // namespace orvo
