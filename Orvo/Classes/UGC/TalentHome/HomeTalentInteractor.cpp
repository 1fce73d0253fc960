/*
 * Turns the home's two requests into API calls and names, for each, the `output` method that takes
 * its answer.
 */
#include "Classes/UGC/TalentHome/HomeTalentInteractor.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

namespace {

using Output = HomeTalentInteractorOutputProtocol;

} // namespace

void HomeTalentInteractor::getHome(std::int64_t page, std::int64_t length) {
    provider.request(ApiConstant::UGCHome{page, length},
                     deliver<HomeTalentEntity>(output, &Output::homeAnswered));
}

void HomeTalentInteractor::getHomeCompetition(std::int64_t competitionId, std::int64_t page,
                                              std::int64_t length, std::uint64_t generation) {
    // The generation is not sent: it goes to `deliver`, to come back as the first argument of
    // `homeCompetitionAnswered`.
    provider.request(
        ApiConstant::UGCHomeCompetition{competitionId, page, length},
        deliver<HomeTalentDescriptionEntity>(output, &Output::homeCompetitionAnswered, generation));
}

} // namespace orvo
