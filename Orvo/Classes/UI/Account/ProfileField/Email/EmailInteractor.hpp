#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class EmailPresenter;

// The requests of the screen `EmailViewController`; each provider is this module's own.
class EmailInteractor : public ModuleInteractor<EmailPresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
