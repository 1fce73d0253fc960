#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/ChangePassword/Model/ChangePasswordEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"

#include <string>

namespace orvo {

class ChangePasswordViewController;
class ChangePasswordInteractor;
class ChangePasswordRouter;
struct VerifyInput;

// Forwards the current-password check to the interactor, the answer to the screen and the
// hand-over to the router.
class ChangePasswordPresenter
    : public ModulePresenter<ChangePasswordViewController, ChangePasswordInteractor, ChangePasswordRouter> {
public:
    void verifyPassword(const std::string& password, const std::string& nickname);
    // The answer, its status judged by the screen: loading off, then the decoded answer or the
    // failure's text.
    void passwordChecked(ApiOutcome<ChangePasswordEntity> outcome);
    void goToVerify(VerifyInput input);
};

} // namespace orvo
