#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <string>

namespace orvo {

class NicknamePresenter;

// The request of the nickname editor; the provider is this module's own.
class NicknameInteractor : public ModuleInteractor<NicknamePresenter> {
public:
    NetworkManager<ApiConstant> provider;

    // POST v3 /user with only the nickname; code 0 stores it in the profile.
    void updateNickname(const std::string& nickname);
};

} // namespace orvo
