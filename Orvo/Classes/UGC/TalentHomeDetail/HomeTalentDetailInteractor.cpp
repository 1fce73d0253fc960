#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailInteractor.hpp"

#include "Core/Network/DeliverOutcome.hpp"

#include <utility>

namespace orvo {

void HomeTalentDetailInteractor::getHomeDetailVideos(std::int64_t competitionID, std::int64_t categoryID,
                                                     std::int64_t page, std::int64_t length) {
    using Output = HomeTalentDetailInteractorOutputProtocol;
    provider.request(ApiConstant::UCGHomeCompetitionDetail{competitionID, categoryID, page, length},
                     deliverOutcome<HomeTalentDetailEntity, Output>(
                         output, [](Output& out, ApiOutcome<HomeTalentDetailEntity> outcome) {
                             out.detailVideosAnswered(std::move(outcome));
                         }));
}

} // namespace orvo
