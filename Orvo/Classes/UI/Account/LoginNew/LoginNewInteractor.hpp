#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class LoginNewPresenter;

// The requests of the screen `LoginNewViewController`; each provider is this module's own.
class LoginNewInteractor : public ModuleInteractor<LoginNewPresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
