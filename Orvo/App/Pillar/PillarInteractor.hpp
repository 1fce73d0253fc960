#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class PillarPresenter;

// The root container's requests (the upload status and the published video).
class PillarInteractor : public ModuleInteractor<PillarPresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
