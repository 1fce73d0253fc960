/*
 * Asks the news service for a token and passes the answer on to the page. The request moves the
 * state to loading, and the answer moves it to loaded or failed before the view hears anything, so
 * a view that reads the state from its callback sees the new value.
 */
#include "Classes/UI/Trending/TrendingWebViewPresenter.hpp"

#include "Core/Network/Deliver.hpp"
#include "Core/Network/Models/TrendingModel.hpp"

#include <cstdio>

namespace orvo {

void TrendingWebViewPresenter::postTokenNews(const std::string& hostToken) {
    state_.newsToken = LoadState<std::string>::loading();
    provider.request(ApiConstant::tokenNews{hostToken}, deliver<TrendingModel, AnswerReading::decoded>(
                                                            platform::WeakRef<TrendingWebViewPresenter>(this),
                                                            &TrendingWebViewPresenter::tokenNewsAnswered));
}

void TrendingWebViewPresenter::tokenNewsAnswered(ApiOutcome<TrendingModel> outcome) {
    if (const TrendingModel* model = outcome.model()) {
        // An answer without a token still counts as loaded, with an empty string, and the view
        // receives that empty string.
        state_.newsToken = LoadState<std::string>::loaded(model->data.newsToken.value_or(""));
    } else {
        state_.newsToken = LoadState<std::string>::failed(outcome.failure()->message);
    }
    auto* target = view();
    // The state holds a value only on the success path, so the branches below can rely on
    // failure() being set.
    if (const std::string* token = state_.newsToken.value()) {
        if (target) {
            target->didReceiveNewsToken(*token);
        }
    } else if (outcome.failure()->kind != ApiFailure::Kind::decode) {
        std::printf("error\n");
    } else if (target) {
        target->showFailure(outcome.failure()->message);
    }
    // The view is fetched again because the callbacks above may have led to its going away.
    if (auto* last = view()) {
        last->finishLoading();
    }
}

} // namespace orvo
