#include "Classes/UI/More/MorePresenter.hpp"

#include "App/Session/SessionService.hpp"
#include "Classes/UI/More/ViewReport.hpp"
#include "Core/Network/Models/TrendingModel.hpp"
#include "Core/Network/ResponseHandling.hpp"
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
    platform::WeakRef<MoreView> weak = view();
    loginProvider.request(ApiConstant::tokenNews{hostToken}, [weak](const kits::http::Result& result) {
        auto outcome = readDecoded<TrendingModel>(result);
        if (const TrendingModel* model = outcome.model()) {
            const std::string token = model->data.newsToken.value_or("");
            SessionService::storeNewsToken(token);
            tellView(weak, [&](MoreView& view) { view.successPostTokenNews(token); });
        }
        tellView(weak, [](MoreView& view) { view.finishLoading(); });
    });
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
    platform::WeakRef<MoreView> weak = view();
    providerWatch.request(MoreWatchApi::listWatch{page, length}, [weak](const kits::http::Result& result) {
        auto outcome = readDecoded<ContinueWatchModel>(result);
        if (const ApiFailure* failure = outcome.failure()) {
            tellView(weak, [&](MoreView& view) { view.showFailure(failure->message); });
        } else if (const ContinueWatchModel& model = *outcome.model(); model.status.code == 0) {
            Defaults::set(DefaultsKeys::watch, model);
            tellView(weak, [&](MoreView& view) { view.successGetListWatch(model); });
        } else if (model.status.code == 1) {
            tellView(weak, [](MoreView& view) { view.failedGetListWatch(); });
        } else {
            tellView(weak, [&](MoreView& view) { view.showFailure(model.status.messageClient); });
        }
        tellView(weak, [](MoreView& view) { view.finishLoading(); });
    });
}

} // namespace orvo
