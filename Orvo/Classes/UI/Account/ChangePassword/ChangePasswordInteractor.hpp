#pragma once

#include "Classes/UI/Account/ChangePassword/ChangePasswordProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <string>

namespace orvo {

// The current-password check; the provider is this module's own.
class ChangePasswordInteractor : public ChangePasswordInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    // Any decoded answer, or a transport failure or an undecodable body, goes to passwordChecked.
    void verifyPassword(const std::string& password, const std::string& nickname) override;
};

} // namespace orvo
