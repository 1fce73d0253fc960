/*
 * Requests a programme's seasons and carries the answer into the stored state first and then to
 * the view, if one is still attached.
 */
#include "Classes/CustomView/Season/SeasonPresenter.hpp"

#include "Core/Network/Deliver.hpp"

#include <utility>

namespace orvo {

void SeasonPresenter::getSeason(std::int64_t programId) {
    // Set before the request starts, so even an immediate answer would not be overwritten by the
    // loading state.
    state_.seasons = LoadState<ProgramSeasonModel>::loading();
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(SeasonApi::getSeason{programId},
                     deliver<ProgramSeasonModel>(platform::WeakRef<SeasonPresenter>(this),
                                                 &SeasonPresenter::seasonAnswered));
}

void SeasonPresenter::seasonAnswered(ApiOutcome<ProgramSeasonModel> outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        state_.seasons = LoadState<ProgramSeasonModel>::failed(failure->message);
    } else {
        state_.seasons = LoadState<ProgramSeasonModel>::loaded(std::move(*outcome.model()));
    }
    auto* page = view();
    // The state is already updated here, so the result is kept even when no view is left to show
    // it.
    if (!page) {
        return;
    }
    if (const auto* seasons = state_.seasons.value()) {
        page->showSeason(*seasons);
    } else {
        page->showFailure(*state_.seasons.failure());
    }
    // The view may have gone while it drew.
    if (auto* still = view()) {
        still->finishLoading();
    }
}

} // namespace orvo
