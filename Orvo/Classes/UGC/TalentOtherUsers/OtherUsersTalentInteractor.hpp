#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class OtherUsersTalentPresenter;

// The requests of the screen `OtherUsersTalentViewController`; each provider is this module's own.
class OtherUsersTalentInteractor : public ModuleInteractor<OtherUsersTalentPresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
