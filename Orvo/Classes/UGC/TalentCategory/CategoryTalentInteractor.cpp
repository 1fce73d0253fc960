/*
 * Sends the sheet's requests through `provider` and has `deliver` route each decoded answer to the
 * matching method of `output`. The calls return nothing, so a caller learns the result only there.
 */
#include "Classes/UGC/TalentCategory/CategoryTalentInteractor.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

namespace {

using Output = CategoryTalentInteractorOutputProtocol;
constexpr auto kDecoded = AnswerReading::decoded;

} // namespace

// Every answer is read whatever its status block says: the presenter judges it.
void CategoryTalentInteractor::getCategoryList() {
    provider.request(ApiConstant::UGCCompetitionList{},
                     deliver<CategoryTalentEntity, kDecoded>(output, &Output::categoriesAnswered));
}

void CategoryTalentInteractor::joinCompetition(std::int64_t competitionID) {
    // The competition ID travels with the callback and becomes the first argument of joinAnswered,
    // which tells the presenter which competition the answer is for.
    provider.request(ApiConstant::UGCJoinCompetition{competitionID},
                     deliver<JoinCompetitionModel, kDecoded>(output, &Output::joinAnswered, competitionID));
}

void CategoryTalentInteractor::postUploadData(std::int64_t competitionID, const std::string& title) {
    provider.request(ApiConstant::UGCCompetitionPost{competitionID, title},
                     deliver<CategoryTalentPostEntity, kDecoded>(output, &Output::uploadDataAnswered));
}

} // namespace orvo
