/*
 * Sends the player's requests and has each answer delivered to a method of the module's output.
 * The ad durations arrive decoded; the history answer stays raw and is printed before delivery.
 */
#include "Classes/UI/Player/NPlayer/NPlayerInteractor.hpp"

#include "Core/Network/Deliver.hpp"
#include "Core/Network/Models/RawAnswer.hpp"

#include <cstdio>

namespace orvo {

void NPlayerInteractor::fetchAdsDuration() {
    provider.request(ApiConstant::adsDuration{},
                     deliver<AdsDurationEntity, AnswerReading::decoded>(
                         output, &NPlayerInteractorOutputProtocol::adsDurationAnswered));
}

void NPlayerInteractor::postHistory(std::int64_t id, const std::string& type, std::int64_t lastDuration) {
    // The result is printed as it lands, whether or not the player is still there.
    const auto print = [](const ApiOutcome<RawAnswer>& outcome) {
        // An outcome without a model is taken to hold a failure, which is read below with no check
        // of its own.
        if (const RawAnswer* answer = outcome.model()) {
            std::printf("response : %d\n", answer->statusCode);
        } else {
            std::printf("failure : %s\n", outcome.failure()->message.c_str());
        }
    };
    historyProvider.request(HistoryApi::postHistory{id, type, lastDuration},
                            deliverAfter<RawAnswer, AnswerReading::raw>(
                                print, output, &NPlayerInteractorOutputProtocol::historyPosted));
}

} // namespace orvo
