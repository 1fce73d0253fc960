#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class EmailVerifyPresenter;

// The requests of the screen `EmailVerifyViewController`; each provider is this module's own.
class EmailVerifyInteractor : public ModuleInteractor<EmailVerifyPresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
