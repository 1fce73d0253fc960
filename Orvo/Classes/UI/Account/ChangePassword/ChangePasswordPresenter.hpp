#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/ChangePassword/Model/ChangePasswordEntity.hpp"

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
    void didCheckPassword(const ChangePasswordEntity& answer);
    void didFailCheck(const std::string& message);
    void goToVerify(VerifyInput input);
};

} // namespace orvo
