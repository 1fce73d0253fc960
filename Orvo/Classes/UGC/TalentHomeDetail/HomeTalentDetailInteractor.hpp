#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class HomeTalentDetailPresenter;

// The requests of the screen `HomeTalentDetailViewController`; each provider is this module's own.
class HomeTalentDetailInteractor : public ModuleInteractor<HomeTalentDetailPresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
