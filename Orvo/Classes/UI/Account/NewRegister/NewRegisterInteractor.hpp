#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class NewRegisterPresenter;

// The requests of the screen `NewRegisterViewController`; each provider is this module's own.
class NewRegisterInteractor : public ModuleInteractor<NewRegisterPresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
