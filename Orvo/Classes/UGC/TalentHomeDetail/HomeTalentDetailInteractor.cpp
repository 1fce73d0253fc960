/*
 * Turns a request for one page of a category's videos into a network call and has the decoded
 * answer delivered to detailVideosAnswered on the output, which is held weakly.
 */
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailInteractor.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

void HomeTalentDetailInteractor::getHomeDetailVideos(std::int64_t competitionID, std::int64_t categoryID,
                                                     std::int64_t page, std::int64_t length) {
    using Output = HomeTalentDetailInteractorOutputProtocol;
    provider.request(ApiConstant::UCGHomeCompetitionDetail{competitionID, categoryID, page, length},
                     deliver<HomeTalentDetailEntity>(output, &Output::detailVideosAnswered));
}

} // namespace orvo
