#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class SearchTalentNewPresenter;

// The requests of the screen `SearchTalentNewViewController`; each provider is this module's own.
class SearchTalentNewInteractor : public ModuleInteractor<SearchTalentNewPresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
