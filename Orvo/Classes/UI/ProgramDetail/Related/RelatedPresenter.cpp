#include "Classes/UI/ProgramDetail/Related/RelatedPresenter.hpp"

#include "Core/Network/ResponseHandling.hpp"

namespace orvo {

void RelatedPresenter::getRelated(std::int64_t programId) {
    platform::WeakRef<RelatedView> weak = view();
    if (auto* shown = weak.get()) {
        shown->startLoading();
    }
    provider.request(RelatedApi::getRelated{programId, 0, 0}, [weak](const kits::http::Result& result) {
        auto outcome = readAnswer<RecommendationModel>(result);
        if (auto* shown = weak.get()) {
            if (const ApiFailure* failure = outcome.failure()) {
                shown->showFailure(failure->message);
            } else {
                shown->showRelated(*outcome.model());
            }
        }
        if (auto* shown = weak.get()) {
            shown->finishLoading();
        }
    });
}

} // namespace orvo
