#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/EditProfileImageApi.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class EditProfileNewPresenter;

// The requests of the screen `EditProfileNewViewController`; each provider is this module's own.
class EditProfileNewInteractor : public ModuleInteractor<EditProfileNewPresenter> {
public:
    NetworkManager<ApiConstant> provider;
    NetworkManager<EditProfileImageApi> providerImage;
};

} // namespace orvo
