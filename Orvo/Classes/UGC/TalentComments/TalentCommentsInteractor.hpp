#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class TalentCommentsPresenter;

// The requests of the screen `TalentCommentsViewController`; each provider is this module's own.
class TalentCommentsInteractor : public ModuleInteractor<TalentCommentsPresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
