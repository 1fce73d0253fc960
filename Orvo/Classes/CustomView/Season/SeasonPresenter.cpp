#include "Classes/CustomView/Season/SeasonPresenter.hpp"

#include "Core/Network/ResponseHandling.hpp"
#include "platform/uikit/Object.hpp"

namespace orvo {

void SeasonPresenter::getSeason(std::int64_t programId) {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(SeasonApi::getSeason{programId},
                     [weak = platform::WeakRef<SeasonView>(view())](const kits::http::Result& result) {
                         auto* page = weak.get();
                         if (!page) {
                             return;
                         }
                         ApiOutcome<ProgramSeasonModel> outcome = readAnswer<ProgramSeasonModel>(result);
                         if (const ApiFailure* failure = outcome.failure()) {
                             page->showFailure(failure->message);
                         } else {
                             page->showSeason(*outcome.model());
                         }
                         if (auto* still = weak.get()) {
                             still->finishLoading();
                         }
                     });
}

} // namespace orvo
