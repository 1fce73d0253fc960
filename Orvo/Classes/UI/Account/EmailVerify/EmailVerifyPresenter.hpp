#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyProtocols.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyState.hpp"

#include <string>

namespace orvo {

class DidSelectCodeDelegate;
class EmailVerifyRouter;

// Keeps EmailVerifyState: reads the typed address, sends the check, and opens the code step with
// "forget-password" only for an account the service knows (code 2). Holds the screen weakly; owns
// interactor and router.
class EmailVerifyPresenter
    : public ModulePresenter<EmailVerifyViewProtocol, EmailVerifyInteractorInputProtocol, EmailVerifyRouter>,
      public EmailVerifyInteractorOutputProtocol {
public:
    const EmailVerifyState& state() const { return state_; }

    // The picked country's dial code, kept without "+".
    void selectPhoneCode(const std::string& phoneCode);
    // The typed text (in phone mode without one leading "0"): an e-mail address goes as it is, a
    // phone number after the dial code; anything else shows "Please Check Your Email".
    void checkAccount(const std::string& typed, bool phoneMode);
    // Loading off, then the code step (code 2), the error line, or the failure's text.
    void emailPhoneChecked(ApiOutcome<EmailVerifyEntity> outcome) override;
    void goToCountryCode(DidSelectCodeDelegate* delegate);

private:
    EmailVerifyState state_;
};

} // namespace orvo
