#pragma once

#include "platform/uikit/Object.hpp"

#include <string>

namespace orvo {

// How the presenters of the two-part screens report the course of a request to their view. Every
// conformer answers all four; one with nothing to do for an event leaves it empty. Called on the
// main queue.
class BaseView : public virtual platform::Object {
public:
    // A request of the presenter has started.
    virtual void startLoading() = 0;
    // The request has ended.
    virtual void finishLoading() = 0;
    // The request failed; `message` is shown or picks the screen's failure state.
    virtual void showFailure(const std::string& message) = 0;
    // The service answered that the session is no longer valid: ask the user to sign in.
    virtual void showSignInRequired() = 0;
};

} // namespace orvo
