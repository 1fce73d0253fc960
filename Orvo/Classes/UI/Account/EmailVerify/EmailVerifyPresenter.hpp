#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/EmailVerify/Model/EmailVerifyEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"

#include <optional>
#include <string>

namespace orvo {

class DidSelectCodeDelegate;
class EmailVerifyViewController;
class EmailVerifyInteractor;
class EmailVerifyRouter;
struct VerifyInput;

// Forwards the recovery entry's check to the interactor, the answer to the screen, and the
// screen's moves to the router.
class EmailVerifyPresenter
    : public ModulePresenter<EmailVerifyViewController, EmailVerifyInteractor, EmailVerifyRouter> {
public:
    // The module's record; nothing fills it.
    std::optional<EmailVerifyEntity> entity;

    void checkEmailPhone(const std::string& emailPhone);
    // The answer, its status judged by the screen: loading off, then the decoded answer or the
    // failure's text.
    void emailPhoneChecked(ApiOutcome<EmailVerifyEntity> outcome);
    void goToCountryCode(DidSelectCodeDelegate* delegate);
    void goToVerify(VerifyInput input);
};

} // namespace orvo
