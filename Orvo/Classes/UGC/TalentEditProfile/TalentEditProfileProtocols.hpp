#pragma once

#include "platform/uikit/Object.hpp"

#include <memory>
#include <string>

namespace orvo {

class TalentEditProfileInteractorOutputProtocol;

// What the short-video profile edit form shows of its sign-out. The presenter holds it weakly.
class TalentEditProfileViewProtocol : public virtual platform::Object {
public:
    virtual ~TalentEditProfileViewProtocol() = default;
    // The full-screen loading overlay.
    virtual void setLoading(bool show) = 0;
    // The sign-out is stored: the short-video section goes back to its first tab with a fresh
    // Profile tab.
    virtual void finishLogout() = 0;
    // An alert with the message and "OK"; the user stays signed in.
    virtual void showLogoutFailure(const std::string& message) = 0;
};

// The form's request. The interactor holds the presenter weakly.
class TalentEditProfileInteractorInputProtocol {
public:
    virtual ~TalentEditProfileInteractorInputProtocol() = default;

    std::weak_ptr<TalentEditProfileInteractorOutputProtocol> output;

    // Signs out at the service; only an accepted reply signs out here.
    virtual void logout() = 0;
};

// The sign-out's outcome, on the main queue.
class TalentEditProfileInteractorOutputProtocol {
public:
    virtual ~TalentEditProfileInteractorOutputProtocol() = default;
    virtual void didLogout() = 0;
    virtual void didFailLogout(const std::string& message) = 0;
};

} // namespace orvo
