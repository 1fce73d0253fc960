#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class ChangePasswordPresenter;

// The requests of the screen `ChangePasswordViewController`; each provider is this module's own.
class ChangePasswordInteractor : public ModuleInteractor<ChangePasswordPresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
