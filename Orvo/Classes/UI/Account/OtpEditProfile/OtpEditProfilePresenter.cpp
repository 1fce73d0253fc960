#include "Classes/UI/Account/OtpEditProfile/OtpEditProfilePresenter.hpp"

#include "Core/Network/Models/GetOtpModel.hpp"
#include "Core/Network/Models/VerifyOtpModel.hpp"
#include "Core/Network/ResponseHandling.hpp"

#include <functional>

namespace orvo {

namespace {

// The completion both requests share: the failure or `success`, then loading off.
template <class Model>
std::function<void(const kits::http::Result&)> answerOtpView(platform::WeakRef<OtpEditProfileView> viewRef,
                                                             void (OtpEditProfileView::*success)()) {
    return [viewRef, success](const kits::http::Result& result) {
        auto* screen = viewRef.get();
        if (screen == nullptr) {
            return;
        }
        auto outcome = readAnswer<Model>(result);
        if (const auto* failure = outcome.failure()) {
            screen->showFailure(failure->message);
        } else {
            (screen->*success)();
        }
        screen->finishLoading();
    };
}

} // namespace

void OtpEditProfilePresenter::getOtp(const std::string& phone) {
    if (auto* screen = view()) {
        screen->startLoading();
    }
    provider.request(OtpEditProfileApi::getOtp{phone},
                     answerOtpView<GetOtpModel>(platform::WeakRef<OtpEditProfileView>(view()),
                                                &OtpEditProfileView::otpSent));
}

void OtpEditProfilePresenter::verifyOtp(const std::string& phone, const std::string& otp) {
    if (auto* screen = view()) {
        screen->startLoading();
    }
    provider.request(OtpEditProfileApi::verifyOtp{phone, otp},
                     answerOtpView<VerifyOtpModel>(platform::WeakRef<OtpEditProfileView>(view()),
                                                   &OtpEditProfileView::otpVerified));
}

} // namespace orvo
