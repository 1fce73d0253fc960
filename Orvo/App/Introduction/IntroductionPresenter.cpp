/*
 * Requests the introduction pages and passes the outcome to the view. The callback holds the
 * presenter weakly, and the view is looked up again when the answer comes, since the screen may be
 * gone by then.
 */
#include "App/Introduction/IntroductionPresenter.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

void IntroductionPresenter::getIntro(const std::string& code) {
    if (IntroductionView* screen = view()) {
        screen->startLoading();
    }
    provider.request(IntroductionApi::getIntro{code},
                     deliver<IntroductionModel>(platform::WeakRef<IntroductionPresenter>(this),
                                                &IntroductionPresenter::introAnswered));
}

void IntroductionPresenter::introAnswered(ApiOutcome<IntroductionModel> outcome) {
    IntroductionView* screen = view();
    if (screen == nullptr) {
        return;
    }
    if (const ApiFailure* failure = outcome.failure()) {
        screen->showFailure(failure->message);
    } else {
        screen->showIntro(std::move(outcome.model()->data));
    }
    // Reached after success and failure alike, so the loading state begun in getIntro ends either
    // way.
    screen->finishLoading();
}

} // namespace orvo
