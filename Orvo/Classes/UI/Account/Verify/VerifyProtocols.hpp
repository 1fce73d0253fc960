#pragma once

#include "Classes/UI/Account/Verify/Model/VerifyEntity.hpp"
#include "Classes/UI/Account/Verify/Model/VerifyOtpEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/LoginNewEntity.hpp"
#include "Core/Network/Models/NicknameEntity.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>
#include <string>

namespace orvo {

class VerifyInteractorOutputProtocol;

// What the one-time-code screen shows of the module's answers. The presenter holds it weakly.
class VerifyViewProtocol : public virtual platform::Object {
public:
    virtual ~VerifyViewProtocol() = default;

    // The busy overlay, on the next turn of the main queue.
    virtual void showLoadingView(bool show) = 0;
    // A code-request answer, whatever its status.
    virtual void otpRequested(const VerifyEntity& entity) = 0;
    // The typed code was accepted.
    virtual void otpVerified() = 0;
    // A sign-up or password-change answer, whatever its status.
    virtual void showSubmitResult(const LoginNewEntity& entity) = 0;
    // The new e-mail address or phone number is saved.
    virtual void profileUpdated() = 0;
    // Any failure: the "OTP Limits" pop-up without action, the fields cleared.
    virtual void showError(const std::string& message) = 0;
};

// The requests of the one-time-code screen. The interactor holds the presenter weakly.
class VerifyInteractorInputProtocol {
public:
    virtual ~VerifyInteractorInputProtocol() = default;

    std::weak_ptr<VerifyInteractorOutputProtocol> output;

    // POST v3 /otp: a code sent to `username` for the purpose `type`.
    virtual void requestOtp(const std::string& username, const std::string& type) = 0;
    // POST v3 /verify-otp.
    virtual void verifyOtp(const std::string& username, const std::string& otp) = 0;
    // POST v3 /register; on code 0 stores "token", "login" and "loginNew" (no account block
    // removes both tokens), even when the screen has gone.
    virtual void registerAccount(const std::string& otp, const std::string& username,
                                 const std::string& password, const std::string& fullname,
                                 const std::string& dob, const std::string& gender,
                                 const std::string& deviceId, const std::string& phoneCode) = 0;
    // POST v2 /change-password; stores nothing.
    virtual void changePassword(const std::string& otp, const std::string& password,
                                const std::string& repassword) = 0;
    // POST v3 /user with the new phone number (and its calling code) or the new e-mail, and the
    // code, each as typed; on code 0 the stored profile takes the new value.
    virtual void editUserProfile(const std::string& phoneNumber, const std::string& email,
                                 const std::string& otp, const std::string& phoneCode) = 0;
};

// The answers, on the main queue; each request ends in exactly one of them.
class VerifyInteractorOutputProtocol {
public:
    virtual ~VerifyInteractorOutputProtocol() = default;

    virtual void didRequestOtp(VerifyEntity entity) = 0;
    virtual void didVerifyOtp() = 0;
    virtual void didReceiveLogin(LoginNewEntity entity) = 0;
    virtual void didEditProfile() = 0;
    // The text for the user: the transport's description, "Internal Error", or the status's
    // messageClient.
    virtual void didFail(const std::string& message) = 0;

    // The answers as they arrive (read without judging the status), told as one of the above.
    virtual void otpRequestAnswered(ApiOutcome<VerifyEntity> outcome);
    virtual void otpCheckAnswered(ApiOutcome<VerifyOtpEntity> outcome);
    virtual void loginAnswered(ApiOutcome<LoginNewEntity> outcome);
    virtual void profileEditAnswered(ApiOutcome<NicknameEntity> outcome);
};

} // namespace orvo
