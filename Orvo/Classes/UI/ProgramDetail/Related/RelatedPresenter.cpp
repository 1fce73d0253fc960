#include "Classes/UI/ProgramDetail/Related/RelatedPresenter.hpp"

#include "Core/Network/Deliver.hpp"

#include <utility>

namespace orvo {

void RelatedPresenter::getRelated(std::int64_t programId) {
    state_.related = LoadState<RecommendationModel>::loading();
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(RelatedApi::getRelated{programId, 0, 0},
                     deliver<RecommendationModel>(platform::WeakRef<RelatedPresenter>(this),
                                                  &RelatedPresenter::relatedAnswered));
}

void RelatedPresenter::relatedAnswered(ApiOutcome<RecommendationModel> outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        state_.related = LoadState<RecommendationModel>::failed(failure->message);
    } else {
        state_.related = LoadState<RecommendationModel>::loaded(std::move(*outcome.model()));
    }
    auto* shown = view();
    if (!shown) {
        return;
    }
    if (const auto* related = state_.related.value()) {
        shown->showRelated(*related);
    } else {
        shown->showFailure(*state_.related.failure());
    }
    // The view may have gone while it drew.
    if (auto* still = view()) {
        still->finishLoading();
    }
}

} // namespace orvo
