#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/ChangePassword/Model/ChangePasswordEntity.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <string>

namespace orvo {

class ChangePasswordPresenter;

// The current-password check; the provider is this module's own.
class ChangePasswordInteractor : public ModuleInteractor<ChangePasswordPresenter> {
public:
    NetworkManager<ApiConstant> provider;

    // POST v2 /verify with the signed-in user's token; only the password is sent. Any decoded
    // answer, or a transport failure or an undecodable body, goes to passwordChecked.
    void verifyPassword(const std::string& password, const std::string& nickname);
};

} // namespace orvo
