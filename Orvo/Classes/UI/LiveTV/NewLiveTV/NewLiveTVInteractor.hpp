#pragma once

#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVProtocols.hpp"
#include "Core/Network/ItemCatchUpTVApi.hpp"
#include "Core/Network/LiveTVApi.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// The schedule page's three requests; answers that arrive after the presenter is gone are dropped.
class NewLiveTVInteractor : public NewLiveTVInteractorInputProtocol {
public:
    NetworkManager<LiveTVApi> provider;
    NetworkManager<ItemCatchUpTVApi> providerCatchUp;

    // The schedule answer goes through the live-flag pass before it reaches the output.
    void getSchedule(int channel) override;
    // A link answer without a status block is dropped.
    void getLiveLink(int channel) override;
    // A link answer without a status block fails with an empty message.
    void getCatchUpLink(std::int64_t id, const std::string& title) override;
};

} // namespace orvo
