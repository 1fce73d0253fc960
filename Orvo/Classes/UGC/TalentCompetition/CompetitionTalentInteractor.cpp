/*
 * Turns each call into one request through `provider` and routes its decoded answer to the
 * matching method of `output`. No answer is kept here; list and join answers carry the group or id
 * they were asked with, which is how the receiver tells them apart.
 */
#include "Classes/UGC/TalentCompetition/CompetitionTalentInteractor.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

namespace {

using Output = CompetitionTalentInteractorOutputProtocol;

// `expired` leaves the switch for the final return, which also gives the function a value on its
// last path.
ApiConstant listRequest(ComListType type) {
    switch (type) {
    case ComListType::now:
        return ApiConstant{ApiConstant::UGCCompetitionNow{}};
    case ComListType::soon:
        return ApiConstant{ApiConstant::UGCCompetitionSoon{}};
    case ComListType::expired:
        break;
    }
    return ApiConstant{ApiConstant::UGCCompetitionExpired{}};
}

} // namespace

// Every answer is read whatever its status block says: the presenter judges it.
void CompetitionTalentInteractor::getCompetitionList(ComListType type) {
    provider.request(listRequest(type), deliver<CompetitionTalentEntity, AnswerReading::decoded>(
                                            output, &Output::listAnswered, type));
}

void CompetitionTalentInteractor::joinCompetition(std::int64_t competitionId) {
    provider.request(
        ApiConstant::UGCJoinCompetition{competitionId},
        deliver<JoinCompetitionModel, AnswerReading::decoded>(output, &Output::joinAnswered, competitionId));
}

// The answer comes back without the id, so the receiver must already know which competition the
// upload is for.
void CompetitionTalentInteractor::postUploadData(std::int64_t competitionId, const std::string& title) {
    provider.request(
        ApiConstant::UGCCompetitionPost{competitionId, title},
        deliver<CategoryTalentPostEntity, AnswerReading::decoded>(output, &Output::uploadDataAnswered));
}

} // namespace orvo
