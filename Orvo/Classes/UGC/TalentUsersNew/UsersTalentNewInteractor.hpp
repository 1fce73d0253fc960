#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/EditProfileImageApi.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class UsersTalentNewPresenter;

// The requests of the screen `UsersTalentNewViewController`; each provider is this module's own.
class UsersTalentNewInteractor : public ModuleInteractor<UsersTalentNewPresenter> {
public:
    NetworkManager<ApiConstant> provider;
    NetworkManager<EditProfileImageApi> providerImage;
};

} // namespace orvo
