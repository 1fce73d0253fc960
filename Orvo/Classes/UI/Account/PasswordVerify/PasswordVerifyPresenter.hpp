#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/PasswordVerify/Model/PasswordVerifyEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"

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
    // The answer, its status judged by the screen: loading off, then the decoded answer or the
    // failure's text.
    void forgotPasswordAnswered(ApiOutcome<PasswordVerifyEntity> outcome);
    void goToSuccess();
};

} // namespace orvo
