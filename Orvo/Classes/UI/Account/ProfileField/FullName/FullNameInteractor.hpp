#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class FullNamePresenter;

// The requests of the screen `FullNameViewController`; each provider is this module's own.
class FullNameInteractor : public ModuleInteractor<FullNamePresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
