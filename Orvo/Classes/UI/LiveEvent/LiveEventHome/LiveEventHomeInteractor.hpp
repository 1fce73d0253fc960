#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class LiveEventHomePresenter;

// The requests of the screen `LiveEventHomeViewController`; each provider is this module's own.
class LiveEventHomeInteractor : public ModuleInteractor<LiveEventHomePresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
