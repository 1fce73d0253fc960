#pragma once

#include "ScreenKit/Base/LoadState.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>
#include <string>

namespace orvo {

class TalentSettingsInteractorOutputProtocol;

// What the short-video settings show of the sign-out. The presenter holds the screen weakly.
class TalentSettingsViewProtocol : public virtual platform::Object {
public:
    virtual ~TalentSettingsViewProtocol() = default;
    // On its way: the full-screen loading overlay. Done (the sign-out is stored): the overlay goes
    // and the screen leaves for the section's first tab. Failed: the overlay goes and an alert
    // shows the text with "OK"; the user stays signed in.
    virtual void drawSignOut(const LoadState<bool>& signOut) = 0;
};

// The settings' request. The interactor holds the presenter weakly.
class TalentSettingsInteractorInputProtocol {
public:
    virtual ~TalentSettingsInteractorInputProtocol() = default;

    std::weak_ptr<TalentSettingsInteractorOutputProtocol> output;

    // Signs the user out at the service; only an accepted reply signs out here.
    virtual void logout() = 0;
};

// The sign-out's outcome, on the main queue.
class TalentSettingsInteractorOutputProtocol {
public:
    virtual ~TalentSettingsInteractorOutputProtocol() = default;
    virtual void logoutSucceeded() = 0;
    virtual void logoutFailed(const std::string& message) = 0;
};

} // namespace orvo
