#include "Classes/UI/Player/NPlayer/NPlayerInteractor.hpp"

#include "Core/Network/ResponseHandling.hpp"
#include "Core/Network/ResponseParser.hpp"

#include <cstdio>
#include <memory>

namespace orvo {

void NPlayerInteractor::fetchAdsDuration() {
    provider.request(ApiConstant::adsDuration{}, [output = output](const kits::http::Result& result) {
        if (const auto* error = result.error()) {
            std::printf("NPlayer: ad durations failed: %s\n", clientFailure(*error).message.c_str());
            return;
        }
        const auto entity = ResponseParser::shared().decode<AdsDurationEntity>(*result.response());
        const auto receiver = output.lock();
        if (entity && receiver) {
            receiver->adsDurationFetched(*entity);
        }
    });
}

void NPlayerInteractor::postHistory(std::int64_t id, const std::string& type, std::int64_t lastDuration) {
    historyProvider.request(HistoryApi::postHistory{id, type, lastDuration},
                            [](const kits::http::Result& result) {
                                if (const auto* error = result.error()) {
                                    std::printf("failure : %s\n", clientFailure(*error).message.c_str());
                                } else {
                                    std::printf("response : %d\n", result.response()->statusCode);
                                }
                            });
}

} // namespace orvo
