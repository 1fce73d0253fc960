#pragma once

#include "Classes/UI/Account/PasswordVerify/PasswordVerifyProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <string>

namespace orvo {

// The recovery's last request; the provider is this module's own.
class PasswordVerifyInteractor : public PasswordVerifyInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    void forgotPassword(const std::string& username, const std::string& password, const std::string& otp,
                        const std::string& phoneCode) override;
};

} // namespace orvo
