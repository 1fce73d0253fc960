#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/HomeApi.hpp"
#include "Core/Network/LoginApi.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

class HomeNewPresenter;

// The requests of the screen `HomeNewViewController`; each provider is this module's own.
class HomeNewInteractor : public ModuleInteractor<HomeNewPresenter> {
public:
    NetworkManager<HomeApi> provider;
    NetworkManager<LoginApi> loginProvider;
    NetworkManager<ApiConstant> providerConstant;
};

} // namespace orvo
