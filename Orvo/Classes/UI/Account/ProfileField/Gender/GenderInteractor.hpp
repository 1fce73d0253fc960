#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class GenderPresenter;

// The requests of the screen `GenderViewController`; each provider is this module's own.
class GenderInteractor : public ModuleInteractor<GenderPresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
