#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class RadioPlayerPresenter;

// The requests of the screen `RadioPlayerViewController`; each provider is this module's own.
class RadioPlayerInteractor : public ModuleInteractor<RadioPlayerPresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
