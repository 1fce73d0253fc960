#include "Classes/UI/Trending/TrendingWebViewPresenter.hpp"

#include "Core/Network/Deliver.hpp"
#include "Core/Network/Models/TrendingModel.hpp"

#include <cstdio>

namespace orvo {

void TrendingWebViewPresenter::postTokenNews(const std::string& hostToken) {
    provider.request(ApiConstant::tokenNews{hostToken}, deliver<TrendingModel, AnswerReading::decoded>(
                                                            platform::WeakRef<TrendingWebViewPresenter>(this),
                                                            &TrendingWebViewPresenter::tokenNewsAnswered));
}

void TrendingWebViewPresenter::tokenNewsAnswered(ApiOutcome<TrendingModel> outcome) {
    auto* target = view();
    if (const TrendingModel* model = outcome.model()) {
        if (target) {
            target->didReceiveNewsToken(model->data.newsToken.value_or(""));
        }
    } else if (outcome.failure()->kind != ApiFailure::Kind::decode) {
        std::printf("error\n");
    } else if (target) {
        target->showFailure(outcome.failure()->message);
    }
    if (auto* last = view()) {
        last->finishLoading();
    }
}

} // namespace orvo
