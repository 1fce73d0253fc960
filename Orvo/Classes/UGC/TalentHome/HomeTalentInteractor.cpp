#include "Classes/UGC/TalentHome/HomeTalentInteractor.hpp"

#include "Core/Network/DeliverOutcome.hpp"

#include <utility>

namespace orvo {

namespace {

using Output = HomeTalentInteractorOutputProtocol;

// A client failure reaches didFailFetch, an undecodable answer didFailDecode, a decoded one
// `loaded` whatever its status says.
template <class Model> auto deliver(std::weak_ptr<Output> output, void (Output::*loaded)(Model)) {
    return deliverOutcome<Model, Output>(std::move(output), [loaded](Output& out, ApiOutcome<Model> outcome) {
        if (auto* answer = outcome.model()) {
            (out.*loaded)(std::move(*answer));
        } else if (outcome.failure()->kind == ApiFailure::Kind::decode) {
            out.didFailDecode();
        } else {
            out.didFailFetch(outcome.failure()->message);
        }
    });
}

} // namespace

void HomeTalentInteractor::getHome(std::int64_t page, std::int64_t length) {
    provider.request(ApiConstant::UGCHome{page, length},
                     deliver<HomeTalentEntity>(output, &Output::didFetchHome));
}

void HomeTalentInteractor::getHomeCompetition(std::int64_t competitionId, std::int64_t page,
                                              std::int64_t length) {
    provider.request(ApiConstant::UGCHomeCompetition{competitionId, page, length},
                     deliver<HomeTalentDescriptionEntity>(output, &Output::didFetchHomeCompetition));
}

} // namespace orvo
