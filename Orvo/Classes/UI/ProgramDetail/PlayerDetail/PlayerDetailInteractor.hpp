#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/MyListApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Network/RelatedApi.hpp"

namespace orvo {

class PlayerDetailPresenter;

// The requests of the screen `PlayerDetailViewController`; each provider is this module's own.
class PlayerDetailInteractor : public ModuleInteractor<PlayerDetailPresenter> {
public:
    NetworkManager<ApiConstant> provider;
    NetworkManager<MyListApi> providerBookmark;
    NetworkManager<RelatedApi> providerRelated;
};

} // namespace orvo
