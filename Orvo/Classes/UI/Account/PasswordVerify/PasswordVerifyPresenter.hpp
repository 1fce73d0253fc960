#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/PasswordVerify/Model/PasswordVerifyEntity.hpp"

#include <optional>
#include <string>

namespace orvo {

class PasswordVerifyViewController;
class PasswordVerifyInteractor;
class PasswordVerifyRouter;

// Forwards the new password to the interactor and the answer to the screen.
class PasswordVerifyPresenter
    : public ModulePresenter<PasswordVerifyViewController, PasswordVerifyInteractor, PasswordVerifyRouter> {
public:
    // The module's record; nothing fills it.
    std::optional<PasswordVerifyEntity> entity;

    void forgotPassword(const std::string& username, const std::string& password, const std::string& otp,
                        const std::string& phoneCode);
    void didReceiveForgotPassword(const PasswordVerifyEntity& answer);
    void didFailForgotPassword(const std::string& message);
    void goToSuccess();
};

} // namespace orvo
