#include "App/Introduction/IntroductionPresenter.hpp"

#include "Core/Network/ResponseHandling.hpp"

namespace orvo {

void IntroductionPresenter::getIntro(const std::string& code) {
    if (IntroductionView* screen = view()) {
        screen->startLoading();
    }
    platform::WeakRef<IntroductionView> target(view());
    provider.request(IntroductionApi::getIntro{code}, [target](const kits::http::Result& result) {
        IntroductionView* screen = target.get();
        if (screen == nullptr) {
            return;
        }
        ApiOutcome<IntroductionModel> outcome = readAnswer<IntroductionModel>(result);
        if (const ApiFailure* failure = outcome.failure()) {
            screen->showFailure(failure->message);
        } else {
            screen->showIntro(std::move(outcome.model()->data));
        }
        screen->finishLoading();
    });
}

} // namespace orvo
