/*
 * Sends the explore requests and passes their answers to the view. A request method first marks
 * its part of state_ as loading and tells the view, then sends the call with a handler made by
 * deliver. List answers end in listAnswered and search answers in searchAnswered; both store the
 * result before the view hears of it, so state() is already up to date inside the view's
 * callbacks.
 */
#include "Classes/UI/Explore/ExplorePresenter/ExplorePresenter.hpp"

#include "Core/Network/Deliver.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"

#include <utility>

namespace orvo {

void ExplorePresenter::searchAnswered(ApiOutcome<ExploreSearchResultModel> outcome) {
    // Stored before the view is looked up, so the result is kept even when no view is there to
    // show it.
    state_.search = loadStateOf(outcome);
    auto* page = view();
    if (!page) {
        return;
    }
    const ApiFailure* failure = outcome.failure();
    if (failure && failure->isClientFailure()) {
        page->showFailure(failure->message);
        // The view is fetched again after a callback, because the callback may have led to its
        // release; the earlier pointer must not be used past that point.
        if (auto* still = view()) {
            still->finishLoading();
        }
        return;
    }
    page->finishLoading();
    page = view();
    if (!page) {
        return;
    }
    if (failure) {
        page->showFailure(failure->message);
        // An undecodable body ends here with the single finishLoading above; other failures that
        // reach this point go on to the second call below, as a success does.
        if (failure->kind == ApiFailure::Kind::decode) {
            return;
        }
    } else {
        // Without a failure the outcome holds a model, so it can be dereferenced here.
        page->showSearchResult(*outcome.model());
    }
    if (auto* still = view()) {
        still->finishLoading();
    }
}

void ExplorePresenter::getRecommendation(const std::string& order, const std::string& sort, std::int64_t page,
                                         std::int64_t length) {
    // Set before startLoading, so a view that reads state() in that callback finds the loading
    // state and not the previous answer.
    state_.recommendation = LoadState<RecommendationModel>::loading();
    if (auto* shown = view()) {
        shown->startLoading();
    }
    // One handler serves all three requests and is moved into the branch taken. It holds the
    // presenter weakly, so a pending request does not keep it alive.
    auto answer = deliver<RecommendationModel>(
        platform::WeakRef<ExplorePresenter>(this), &ExplorePresenter::listAnswered<RecommendationModel>,
        &ExploreState::recommendation, &ExploreView::showRecommendation);
    // The first non-empty value decides and the rest is not sent: with both order and sort given,
    // sort, page and length are ignored.
    if (!order.empty()) {
        provider.request(ExploreApi::recommendationByOrder{order}, std::move(answer));
    } else if (!sort.empty()) {
        provider.request(ExploreApi::recommendationBySort{sort}, std::move(answer));
    } else {
        provider.request(ExploreApi::recommendation{page, length}, std::move(answer));
    }
}

void ExplorePresenter::getGenreCategory(std::int64_t genreId, const std::string& category,
                                        const std::string& order, std::int64_t page, std::int64_t length) {
    state_.genreCategory = LoadState<GenreCategoryModel>::loading();
    if (auto* shown = view()) {
        shown->startLoading();
    }
    auto answer = deliver<GenreCategoryModel>(platform::WeakRef<ExplorePresenter>(this),
                                              &ExplorePresenter::listAnswered<GenreCategoryModel>,
                                              &ExploreState::genreCategory, &ExploreView::showGenreCategory);
    // Genre and category are sent either way; an order takes the place of page and length.
    if (order.empty()) {
        provider.request(ExploreApi::searchGenreCategory{genreId, category, page, length}, std::move(answer));
    } else {
        provider.request(ExploreApi::searchGenreCategoryByOrder{genreId, category, order}, std::move(answer));
    }
}

void ExplorePresenter::searchProgram(const std::string& keyword, std::int64_t page, std::int64_t length) {
    state_.search = LoadState<ExploreSearchResultModel>::loading();
    if (auto* shown = view()) {
        shown->startLoading();
    }
    // Search passes its own handler instead of listAnswered, because its loading step ends at a
    // different moment for different failures.
    provider.request(ExploreApi::searchProgramByKeyword{keyword, page, length},
                     deliver<ExploreSearchResultModel>(platform::WeakRef<ExplorePresenter>(this),
                                                       &ExplorePresenter::searchAnswered));
}

} // namespace orvo
