#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class InterestNewPresenter;

// The requests of the screen `InterestNewViewController`; each provider is this module's own.
class InterestNewInteractor : public ModuleInteractor<InterestNewPresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
