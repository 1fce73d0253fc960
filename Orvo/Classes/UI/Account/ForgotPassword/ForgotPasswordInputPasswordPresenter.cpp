/*
 * Sends the new password with the code and the device identifier, and keeps the request's progress
 * in state_. An accepted answer settles the stored token before the screen is told, so the token
 * is already in place when the confirmation appears.
 */
#include "Classes/UI/Account/ForgotPassword/ForgotPasswordInputPasswordPresenter.hpp"

#include "Core/Network/Deliver.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"
#include "ScreenKit/Base/ShowAnswer.hpp"

namespace orvo {

void ForgotPasswordInputPasswordPresenter::newPassword(const std::string& otp, const std::string& password) {
    state_.newPassword = LoadState<ForgotPasswordModel>::loading();
    if (auto* screen = view()) {
        screen->startLoading();
    }
    provider.request(
        ForgotPasswordInputPasswordApi::newPassword{otp, currentDeviceId(), "ios", password},
        deliver<ForgotPasswordModel>(platform::WeakRef<ForgotPasswordInputPasswordPresenter>(this),
                                     &ForgotPasswordInputPasswordPresenter::answered));
}

void ForgotPasswordInputPasswordPresenter::answered(ApiOutcome<ForgotPasswordModel> outcome) {
    state_.newPassword = loadStateOf(outcome);
    // The token is changed inside this callback, which needs a live view: if the screen is gone
    // when the answer arrives, state_ still records the outcome but the stored token stays as it
    // was.
    showAnswer(view(), outcome,
               [](ForgotPasswordInputPasswordView& screen, const ForgotPasswordModel& answer) {
                   if (answer.data) {
                       Defaults::set(DefaultsKeys::token, answer.data->accessToken);
                   } else {
                       Defaults::remove(DefaultsKeys::token);
                   }
                   screen.showSuccess(answer.status.messageClient);
               });
}

} // namespace orvo
