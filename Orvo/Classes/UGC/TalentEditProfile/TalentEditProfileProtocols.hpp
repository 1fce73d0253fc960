#pragma once

#include "ScreenKit/Base/LoadState.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>
#include <string>

namespace orvo {

class TalentEditProfileInteractorOutputProtocol;

// What the short-video profile edit form shows of its sign-out. The presenter holds it weakly.
class TalentEditProfileViewProtocol : public virtual platform::Object {
public:
    virtual ~TalentEditProfileViewProtocol() = default;
    // On its way: the full-screen loading overlay. Done (the sign-out is stored): the overlay goes
    // and the short-video section goes back to its first tab with a fresh Profile tab. Failed: the
    // overlay goes and an alert shows the text with "OK"; the user stays signed in.
    virtual void drawSignOut(const LoadState<bool>& signOut) = 0;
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
