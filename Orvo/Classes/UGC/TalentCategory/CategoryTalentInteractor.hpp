#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class CategoryTalentPresenter;

// The requests of the screen `CategoryTalentViewController`; each provider is this module's own.
class CategoryTalentInteractor : public ModuleInteractor<CategoryTalentPresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
