#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordProtocols.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordState.hpp"

#include <string>

namespace orvo {

class ChangePasswordRouter;

// Keeps ChangePasswordState: reads the signed-in account, sends the current-password check,
// decides what its answer means and hands the new password to the code step. Holds the screen
// weakly; owns interactor and router.
class ChangePasswordPresenter
    : public ModulePresenter<ChangePasswordViewProtocol, ChangePasswordInteractorInputProtocol,
                             ChangePasswordRouter>,
      public ChangePasswordInteractorOutputProtocol {
public:
    const ChangePasswordState& state() const { return state_; }

    // The stored profile's address and display name (both empty for a profile without data).
    void loadAccount();
    void verifyPassword(const std::string& password);
    // Loading off, then the accepted check or the failure's text (a refusal's messageServer).
    void passwordChecked(ApiOutcome<ChangePasswordEntity> outcome) override;
    // The code step with "change-password" for the account; a phone number goes with its stored
    // calling code, an e-mail address without one.
    void goToVerify(const std::string& newPassword);

private:
    ChangePasswordState state_;
};

} // namespace orvo
