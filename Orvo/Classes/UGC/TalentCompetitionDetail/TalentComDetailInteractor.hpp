#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class TalentComDetailPresenter;

// The requests of the screen `TalentComDetailViewController`; each provider is this module's own.
class TalentComDetailInteractor : public ModuleInteractor<TalentComDetailPresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
