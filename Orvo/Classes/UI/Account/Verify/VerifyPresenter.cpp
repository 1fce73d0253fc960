#include "Classes/UI/Account/Verify/VerifyPresenter.hpp"

#include "Classes/UI/Account/Verify/VerifyRouter.hpp"

#include <utility>

namespace orvo {

void VerifyPresenter::loadingOn() {
    if (auto* screen = view.get()) {
        screen->showLoadingView(true);
    }
}

VerifyViewProtocol* VerifyPresenter::loadingOff() {
    auto* screen = view.get();
    if (screen != nullptr) {
        screen->showLoadingView(false);
    }
    return screen;
}

void VerifyPresenter::requestOtp(const std::string& username, const std::string& type) {
    loadingOn();
    interactor->requestOtp(username, type);
}

void VerifyPresenter::verifyOtp(const std::string& username, const std::string& otp) {
    loadingOn();
    interactor->verifyOtp(username, otp);
}

void VerifyPresenter::registerAccount(const std::string& otp, const std::string& username,
                                      const std::string& password, const std::string& fullname,
                                      const std::string& dob, const std::string& gender,
                                      const std::string& deviceId, const std::string& phoneCode) {
    loadingOn();
    interactor->registerAccount(otp, username, password, fullname, dob, gender, deviceId, phoneCode);
}

void VerifyPresenter::changePassword(const std::string& otp, const std::string& password) {
    loadingOn();
    interactor->changePassword(otp, password, password);
}

void VerifyPresenter::editProfile(const std::string& phoneNumber, const std::string& email,
                                  const std::string& otp, const std::string& phoneCode) {
    loadingOn();
    interactor->editUserProfile(phoneNumber, email, otp, phoneCode);
}

void VerifyPresenter::goToSuccess(const std::string& type) {
    router->goToSuccess(type);
}

void VerifyPresenter::goToNewPassword(const std::string& username, const std::string& otp,
                                      const std::string& phoneCode) {
    router->goToNewPassword(username, otp, phoneCode);
}

void VerifyPresenter::didRequestOtp(VerifyEntity entity) {
    if (auto* screen = loadingOff()) {
        screen->otpRequested(entity);
    }
}

void VerifyPresenter::didVerifyOtp() {
    if (auto* screen = loadingOff()) {
        screen->otpVerified();
    }
}

void VerifyPresenter::didReceiveLogin(LoginNewEntity entity) {
    if (auto* screen = loadingOff()) {
        screen->showSubmitResult(entity);
    }
}

void VerifyPresenter::didEditProfile() {
    if (auto* screen = loadingOff()) {
        screen->profileUpdated();
    }
}

void VerifyPresenter::didFail(const std::string& message) {
    if (auto* screen = loadingOff()) {
        screen->showError(message);
    }
}

} // namespace orvo
