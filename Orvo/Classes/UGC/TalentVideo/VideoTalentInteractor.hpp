#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class VideoTalentPresenter;

// The requests of the screen `VideoTalentViewController`; each provider is this module's own.
class VideoTalentInteractor : public ModuleInteractor<VideoTalentPresenter> {
public:
    NetworkManager<ApiConstant> provider;
};

} // namespace orvo
