#include "Classes/UI/More/MorePresenter.hpp"

#include "App/Session/SessionAnswers.hpp"
#include "App/Session/SessionService.hpp"
#include "Classes/UI/More/ContinueWatch/WatchPageStore.hpp"
#include "Classes/UI/More/ViewReport.hpp"
#include "Core/Network/Deliver.hpp"
#include "Core/Network/Models/TrendingModel.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

namespace orvo {

namespace {

void startLoading(MoreView* view) {
    if (view) {
        view->startLoading();
    }
}

} // namespace

void MorePresenter::postTokenNews(const std::string& hostToken) {
    startLoading(view());
    // The token is stored whether or not the screen is still there.
    loginProvider.request(ApiConstant::tokenNews{hostToken},
                          deliverAfter<TrendingModel, AnswerReading::decoded>(
                              storeAnsweredNewsToken, platform::WeakRef<MorePresenter>(this),
                              &MorePresenter::newsTokenAnswered));
}

void MorePresenter::newsTokenAnswered(ApiOutcome<TrendingModel> outcome) {
    platform::WeakRef<MoreView> weak = view();
    if (const TrendingModel* model = outcome.model()) {
        const std::string token = model->data.newsToken.value_or("");
        tellView(weak, [&](MoreView& view) { view.successPostTokenNews(token); });
    }
    tellView(weak, [](MoreView& view) { view.finishLoading(); });
}

void MorePresenter::logout() {
    startLoading(view());
    platform::WeakRef<MoreView> weak = view();
    // A refused or failed sign-out leaves the user signed in, on the device too.
    SessionService::signOutWhenAccepted(
        SignOutPath::accountTab,
        [weak] {
            tellView(weak, [](MoreView& view) { view.successLogout(); });
            tellView(weak, [](MoreView& view) { view.finishLoading(); });
        },
        [weak](const std::string& message) {
            tellView(weak, [&](MoreView& view) { view.showFailure(message); });
            tellView(weak, [](MoreView& view) { view.finishLoading(); });
        });
}

void MorePresenter::getListWatch(std::int64_t page, std::int64_t length) {
    startLoading(view());
    providerWatch.request(MoreWatchApi::listWatch{page, length},
                          deliverAfter<ContinueWatchModel, AnswerReading::decoded>(
                              storeAcceptedWatchPage, platform::WeakRef<MorePresenter>(this),
                              &MorePresenter::listWatchAnswered));
}

void MorePresenter::listWatchAnswered(ApiOutcome<ContinueWatchModel> outcome) {
    platform::WeakRef<MoreView> weak = view();
    if (const ApiFailure* failure = outcome.failure()) {
        tellView(weak, [&](MoreView& view) { view.showFailure(failure->message); });
    } else if (const ContinueWatchModel& model = *outcome.model(); model.status.code == 0) {
        tellView(weak, [&](MoreView& view) { view.successGetListWatch(model); });
    } else if (model.status.code == 1) {
        tellView(weak, [](MoreView& view) { view.failedGetListWatch(); });
    } else {
        tellView(weak, [&](MoreView& view) { view.showFailure(model.status.messageClient); });
    }
    tellView(weak, [](MoreView& view) { view.finishLoading(); });
}

} // namespace orvo
