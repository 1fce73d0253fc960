#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class PasswordVerifyPresenter;

// The requests of the screen `PasswordVerifyViewController`; each provider is this module's own.
class PasswordVerifyInteractor : public ModuleInteractor<PasswordVerifyPresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
