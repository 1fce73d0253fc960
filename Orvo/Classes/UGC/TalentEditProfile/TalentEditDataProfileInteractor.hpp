#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class TalentEditDataProfilePresenter;

// The requests of the screen `TalentEditDataProfileViewController`; each provider is this module's own.
class TalentEditDataProfileInteractor : public ModuleInteractor<TalentEditDataProfilePresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
