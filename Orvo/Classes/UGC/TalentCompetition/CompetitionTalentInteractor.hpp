#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class CompetitionTalentPresenter;

// The requests of the screen `CompetitionTalentViewController`; each provider is this module's own.
class CompetitionTalentInteractor : public ModuleInteractor<CompetitionTalentPresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
