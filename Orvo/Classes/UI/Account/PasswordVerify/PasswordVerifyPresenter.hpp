#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyProtocols.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyState.hpp"

#include <string>

namespace orvo {

class PasswordVerifyRouter;

// Keeps PasswordVerifyState: sends the new password with the account and code the step was opened
// with, and opens the success screen for an accepted answer. Holds the screen weakly; owns
// interactor and router.
class PasswordVerifyPresenter
    : public ModulePresenter<PasswordVerifyViewProtocol, PasswordVerifyInteractorInputProtocol,
                             PasswordVerifyRouter>,
      public PasswordVerifyInteractorOutputProtocol {
public:
    const PasswordVerifyState& state() const { return state_; }

    // The account and the accepted code the step is opened with; called by the factory.
    void open(std::string username, std::string otp, std::string phoneCode);
    // An e-mail user name goes without a dialling code.
    void forgotPassword(const std::string& password);
    // Loading off, then the success screen (code 0), the pop-up (a refusal) or the failure's text.
    void forgotPasswordAnswered(ApiOutcome<PasswordVerifyEntity> outcome) override;

private:
    PasswordVerifyState state_;
};

} // namespace orvo
