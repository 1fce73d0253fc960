#include "Classes/UI/Player/NPlayer/NPlayerInteractor.hpp"

#include "Core/Network/Deliver.hpp"
#include "Core/Network/ResponseHandling.hpp"

#include <cstdio>

namespace orvo {

void NPlayerInteractor::fetchAdsDuration() {
    provider.request(ApiConstant::adsDuration{},
                     deliver<AdsDurationEntity, AnswerReading::decoded>(
                         output, &NPlayerInteractorOutputProtocol::adsDurationAnswered));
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
