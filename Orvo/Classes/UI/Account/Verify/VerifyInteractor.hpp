#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class VerifyPresenter;

// The requests of the screen `VerifyViewController`; each provider is this module's own.
class VerifyInteractor : public ModuleInteractor<VerifyPresenter> {
public:
    NetworkManager<ApiConstant> provider;
    NetworkManager<ApiConstant> provider2;
};

} // namespace orvo
