#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class PhoneNumberPresenter;

// The requests of the screen `PhoneNumberViewController`; each provider is this module's own.
class PhoneNumberInteractor : public ModuleInteractor<PhoneNumberPresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
