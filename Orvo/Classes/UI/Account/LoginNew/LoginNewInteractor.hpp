#pragma once

#include "Classes/UI/Account/LoginNew/LoginNewProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <string>

namespace orvo {

// The sign-in requests; the provider is this module's own.
class LoginNewInteractor : public LoginNewInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    void login(const std::string& username, const std::string& password) override;
    void postTokenNews(const std::string& hostToken) override;
    void getUserProfile() override;
};

} // namespace orvo
