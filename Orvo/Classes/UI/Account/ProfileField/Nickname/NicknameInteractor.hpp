#pragma once

#include "Classes/UI/Account/ProfileField/Nickname/NicknameProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <string>

namespace orvo {

// The request of the nickname editor; the provider is this module's own.
class NicknameInteractor : public NicknameInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    void updateNickname(const std::string& nickname) override;
};

} // namespace orvo
