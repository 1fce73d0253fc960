#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class HomeTalentPresenter;

// The requests of the screen `HomeTalentViewController`; each provider is this module's own.
class HomeTalentInteractor : public ModuleInteractor<HomeTalentPresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
