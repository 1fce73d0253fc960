#pragma once

#include "Classes/UI/Account/NewRegister/NewRegisterProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

// The availability check of the sign-up screen; the provider is this module's own.
class NewRegisterInteractor : public NewRegisterInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    void checkEmailPhone(const std::string& emailPhone) override;
};

} // namespace orvo
