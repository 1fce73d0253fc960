/*
 * Declares the player module's request side: callers use the input protocol, and answers return
 * through its output.
 */
#pragma once

#include "Classes/UI/Player/NPlayer/NPlayerProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/HistoryApi.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// The player's requests; each provider is this module's own.
class NPlayerInteractor : public NPlayerInteractorInputProtocol {
public:
    // Each manager is typed by one endpoint family, so the two kinds of request cannot share one.
    NetworkManager<ApiConstant> provider;
    NetworkManager<HistoryApi> historyProvider;

    void fetchAdsDuration() override;
    void postHistory(std::int64_t id, const std::string& type, std::int64_t lastDuration) override;
};

} // namespace orvo
