#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/Verify/VerifyProtocols.hpp"
#include "Classes/UI/Account/Verify/VerifyState.hpp"

#include <string>

namespace orvo {

class VerifyRouter;

// Shows the busy overlay before every request and takes it down before every answer reaches the
// screen; keeps where each request stands in VerifyState. Holds the screen weakly; owns
// interactor and router.
class VerifyPresenter
    : public ModulePresenter<VerifyViewProtocol, VerifyInteractorInputProtocol, VerifyRouter>,
      public VerifyInteractorOutputProtocol {
public:
    const VerifyState& state() const { return state_; }

    // The account, purpose and details the screen is opened with; called by the factory.
    void open(VerifyInput input);

    void requestOtp(const std::string& username, const std::string& type);
    // Checks the code assembled from the four fields, and keeps it.
    void verifyOtp(const std::string& username, const std::string& otp);
    // The checked code's purpose goes on with the fields' code, assembled again.
    void keepTypedCode(const std::string& otp);

    // The wait before a new code: it starts at 60; each tick gives the seconds to show and counts
    // down, and the tick that shows 0 ends it. Stopping it (the code was accepted, or the wait
    // ended) sets the seconds back to 60; leaving the screen ends it.
    void countdownStarted();
    int countdownTicked();
    void countdownStopped();
    void countdownEnded();
    void registerAccount(const std::string& otp, const std::string& username, const std::string& password,
                         const std::string& fullname, const std::string& dob, const std::string& gender,
                         const std::string& deviceId, const std::string& phoneCode);
    // The screen's password goes as both password and repeated password.
    void changePassword(const std::string& otp, const std::string& password);
    // The profile change: the number and code go as the digits typed.
    void editProfile(const std::string& phoneNumber, const std::string& email, const std::string& otp,
                     const std::string& phoneCode);

    void goToSuccess(const std::string& type);
    void goToNewPassword(const std::string& username, const std::string& otp, const std::string& phoneCode);

    void didRequestOtp(VerifyEntity entity) override;
    void didVerifyOtp() override;
    void didReceiveLogin(LoginNewEntity entity) override;
    void didEditProfile() override;
    void didFail(const std::string& message) override;

    void otpRequestAnswered(ApiOutcome<VerifyEntity> outcome) override;
    void otpCheckAnswered(ApiOutcome<VerifyOtpEntity> outcome) override;
    void loginAnswered(ApiOutcome<LoginNewEntity> outcome) override;
    void profileEditAnswered(ApiOutcome<NicknameEntity> outcome) override;

private:
    VerifyViewProtocol* loadingOff();
    void loadingOn();

    VerifyState state_;
};

} // namespace orvo
