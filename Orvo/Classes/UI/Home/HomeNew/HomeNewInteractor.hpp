#pragma once

#include "Classes/UI/Home/HomeNew/HomeNewProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/HomeApi.hpp"
#include "Core/Network/LoginApi.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

// The requests of the home page; each provider is this module's own.
class HomeNewInteractor : public HomeNewInteractorInputProtocol {
public:
    NetworkManager<HomeApi> provider;
    NetworkManager<LoginApi> loginProvider;
    NetworkManager<ApiConstant> providerConstant;

    // HomePageLineups (or CategoryLineups for a category) through the app's GraphQL client.
    void fetchLineups(std::int64_t page, std::optional<std::int64_t> categoryId) override;
};

} // namespace orvo
