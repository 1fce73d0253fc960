#pragma once

#include "Classes/UI/More/EditProfileNew/EditProfileNewProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/EditProfileImageApi.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <string>

namespace orvo {

// The requests of profile editing; each provider is this module's own.
class EditProfileNewInteractor : public EditProfileNewInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;
    NetworkManager<EditProfileImageApi> providerImage;

    void getUserProfile() override;
    void updateAvatar(const std::string& jpeg) override;
    void logout() override;
};

} // namespace orvo
