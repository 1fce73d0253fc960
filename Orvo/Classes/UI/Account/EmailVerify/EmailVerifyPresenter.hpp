#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/EmailVerify/Model/EmailVerifyEntity.hpp"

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
    void didCheckEmailPhone(const EmailVerifyEntity& answer);
    void didFailCheck(const std::string& message);
    void goToCountryCode(DidSelectCodeDelegate* delegate);
    void goToVerify(VerifyInput input);
};

} // namespace orvo
