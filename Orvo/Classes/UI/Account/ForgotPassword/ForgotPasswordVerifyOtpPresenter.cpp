#include "Classes/UI/Account/ForgotPassword/ForgotPasswordVerifyOtpPresenter.hpp"

#include "Classes/UI/Account/LegacyRequest.hpp"
#include "Core/Network/Models/GetOtpModel.hpp"
#include "Core/Network/Models/VerifyOtpModel.hpp"

namespace orvo {

void ForgotPasswordVerifyOtpPresenter::getOtp(const std::string& phoneNumber) {
    if (auto* screen = view()) {
        screen->startLoading();
    }
    provider.request(
        ForgotPasswordVerifyOtpApi::getOtp{phoneNumber},
        [weak = platform::WeakRef<ForgotPasswordVerifyOtpView>(view())](const kits::http::Result& result) {
            auto* screen = weak.get();
            if (screen == nullptr) {
                return;
            }
            auto outcome = readAnswer<GetOtpModel>(result);
            const auto* failure = outcome.failure();
            // Loading ends before a refusal that leaves the screen.
            screen->finishLoading();
            if (failure && failure->kind == ApiFailure::Kind::status &&
                failure->statusCode == kTooManyCodes) {
                screen->showAlertAndBack(failure->message);
            } else if (failure) {
                screen->showFailure(failure->message);
            }
        });
}

void ForgotPasswordVerifyOtpPresenter::verifyOtp(const std::string& phoneNumber, const std::string& otp) {
    sendShowingLoading<VerifyOtpModel, ForgotPasswordVerifyOtpView>(
        provider, ForgotPasswordVerifyOtpApi(ForgotPasswordVerifyOtpApi::verifyOtp{phoneNumber, otp, false}),
        view(), [](ForgotPasswordVerifyOtpView& screen, VerifyOtpModel&&) { screen.goToInputPassword(); });
}

} // namespace orvo
