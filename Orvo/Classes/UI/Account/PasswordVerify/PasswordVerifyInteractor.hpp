#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/PasswordVerify/Model/PasswordVerifyEntity.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <string>

namespace orvo {

class PasswordVerifyPresenter;

// The recovery's last request; the provider is this module's own.
class PasswordVerifyInteractor : public ModuleInteractor<PasswordVerifyPresenter> {
public:
    NetworkManager<ApiConstant> provider;

    // POST v3 /forgot-password {"username", "new_password", "otp", "phone_code"}. The presenter's
    // forgotPasswordAnswered gets any decoded answer, or the transport's description or
    // "Internal Error".
    void forgotPassword(const std::string& username, const std::string& password, const std::string& otp,
                        const std::string& phoneCode);
};

} // namespace orvo
