/*
 * Runs the recovery e-mail request and keeps its progress in state_: loading is recorded before
 * the screen is told, and answered records the outcome before showAnswer passes it to the view.
 */
#include "Classes/UI/Account/ForgotPassword/ForgotPasswordInputEmailControllerPresenter.hpp"

#include "Core/Network/Deliver.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"
#include "ScreenKit/Base/ShowAnswer.hpp"

namespace orvo {

void ForgotPasswordInputEmailControllerPresenter::forgotPasswordEmail(const std::string& emailPhone) {
    state_.recovery = LoadState<ForgotPasswordModel>::loading();
    if (auto* screen = view()) {
        screen->startLoading();
    }
    // The callback holds the presenter weakly, so a request still under way does not keep it alive
    // after its screen lets go of it.
    provider.request(
        ForgotPasswordStep1Api::forgotPasswordEmail{emailPhone, currentDeviceId(), "ios"},
        deliver<ForgotPasswordModel>(platform::WeakRef<ForgotPasswordInputEmailControllerPresenter>(this),
                                     &ForgotPasswordInputEmailControllerPresenter::answered));
}

void ForgotPasswordInputEmailControllerPresenter::answered(ApiOutcome<ForgotPasswordModel> outcome) {
    state_.recovery = loadStateOf(outcome);
    showAnswer(view(), outcome,
               [](ForgotPasswordStep1View& screen, const ForgotPasswordModel&) { screen.showSuccess(); });
}

} // namespace orvo
