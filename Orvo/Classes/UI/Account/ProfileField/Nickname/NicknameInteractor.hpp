#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class NicknamePresenter;

// The requests of the screen `NicknameViewController`; each provider is this module's own.
class NicknameInteractor : public ModuleInteractor<NicknamePresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
