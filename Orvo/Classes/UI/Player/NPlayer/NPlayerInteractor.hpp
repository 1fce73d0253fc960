#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/HistoryApi.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class NPlayerPresenter;

// The requests of the screen `NPlayerViewController`; each provider is this module's own.
class NPlayerInteractor : public ModuleInteractor<NPlayerPresenter> {
public:
    NetworkManager<ApiConstant> provider;
    NetworkManager<HistoryApi> historyProvider;
};

} // namespace orvo
