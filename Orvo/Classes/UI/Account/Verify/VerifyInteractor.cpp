/*
 * Sends the requests of the one-time-code module and sorts each answer into a success call or
 * didFail. A request names its ApiConstant case and the `...Answered` method of `output` that gets
 * the outcome; that method separates transport failures from decoded answers and, for the code
 * check and the profile change, refusals as well. Registration and profile change also hand over a
 * storing function, so an accepted result is kept without the screen's help. The output's
 * `...Answered` bodies live here as defaults that an override can call after its own bookkeeping.
 */
#include "Classes/UI/Account/Verify/VerifyInteractor.hpp"

#include "App/Session/SessionService.hpp"
#include "Core/Network/Deliver.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "kits/json/Encode.hpp"

#include <utility>

namespace orvo {

namespace {

using Output = VerifyInteractorOutputProtocol;

// An accepted registration signs in ("token", "login" and "loginNew") whether or not the screen is
// still there.
void storeRegistration(const ApiOutcome<LoginNewEntity>& outcome) {
    // No model, no status or a nonzero code each return here, before anything touches the session.
    const LoginNewEntity* entity = outcome.model();
    if (!entity || !entity->status || entity->status->code != 0) {
        return;
    }
    SignInSession session;
    // Without a data block the token keeps SignInSession's default, and signIn still runs with the
    // encoded record.
    if (entity->data) {
        session.accessToken = entity->data->accessToken;
    }
    // The login record is the whole answer encoded again, status included, not just its data
    // block.
    session.loginRecord = kits::json::encode(*entity);
    session.storesLoginNew = true;
    SessionService::signIn(session);
}

} // namespace

// Any decoded answer goes to didRequestOtp, even one whose status carries a nonzero code; judging
// that is left to the screen. The model is dereferenced unchecked, which relies on an outcome
// without a failure having a model.
void VerifyInteractorOutputProtocol::otpRequestAnswered(ApiOutcome<VerifyEntity> outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        didFail(failure->message);
    } else {
        didRequestOtp(std::move(*outcome.model()));
    }
}

// Code 0 is the one way to didVerifyOtp. A nonzero code fails with its messageClient, and an
// answer without a status fails with an empty text. The entity pointer is fetched first but read
// only once a failure is ruled out.
void VerifyInteractorOutputProtocol::otpCheckAnswered(ApiOutcome<VerifyOtpEntity> outcome) {
    const VerifyOtpEntity* entity = outcome.model();
    if (const ApiFailure* failure = outcome.failure()) {
        didFail(failure->message);
    } else if (entity->status && entity->status->code == 0) {
        didVerifyOtp();
    } else {
        didFail(entity->status ? entity->status->messageClient : "");
    }
}

// Serves both registration and password change, and passes the entity on without looking at its
// status.
void VerifyInteractorOutputProtocol::loginAnswered(ApiOutcome<LoginNewEntity> outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        didFail(failure->message);
    } else {
        didReceiveLogin(std::move(*outcome.model()));
    }
}

// The status is a plain member here, not an optional as in the code check, so there is no
// missing-status case.
void VerifyInteractorOutputProtocol::profileEditAnswered(ApiOutcome<NicknameEntity> outcome) {
    const NicknameEntity* entity = outcome.model();
    if (const ApiFailure* failure = outcome.failure()) {
        didFail(failure->message);
    } else if (entity->status.code != 0) {
        didFail(entity->status.messageClient);
    } else {
        didEditProfile();
    }
}

void VerifyInteractor::requestOtp(const std::string& username, const std::string& type) {
    provider.request(ApiConstant::otp{username, type},
                     deliver<VerifyEntity, AnswerReading::decoded>(output, &Output::otpRequestAnswered));
}

void VerifyInteractor::verifyOtp(const std::string& username, const std::string& otp) {
    provider.request(ApiConstant::verifyOtp{username, otp},
                     deliver<VerifyOtpEntity, AnswerReading::decoded>(output, &Output::otpCheckAnswered));
}

void VerifyInteractor::registerAccount(const std::string& otp, const std::string& username,
                                       const std::string& password, const std::string& fullname,
                                       const std::string& dob, const std::string& gender,
                                       const std::string& deviceId, const std::string& phoneCode) {
    // The storing function goes in beside the output's method, so signing in does not depend on
    // the output being alive. The trailing underscore in `register_` is needed because `register`
    // is a C++ keyword.
    provider.request(
        ApiConstant::register_{otp, username, password, fullname, dob, gender, deviceId, phoneCode},
        deliverAfter<LoginNewEntity, AnswerReading::decoded>(storeRegistration, output,
                                                             &Output::loginAnswered));
}

void VerifyInteractor::changePassword(const std::string& otp, const std::string& password,
                                      const std::string& repassword) {
    // Shares the entity and the answer method with registration but passes no storing function, so
    // the saved session stays as it is.
    provider.request(ApiConstant::changePassword{otp, password, repassword},
                     deliver<LoginNewEntity, AnswerReading::decoded>(output, &Output::loginAnswered));
}

void VerifyInteractor::editUserProfile(const std::string& phoneNumber, const std::string& email,
                                       const std::string& otp, const std::string& phoneCode) {
    ApiConstant::editUserProfile request;
    request.phoneNumber = phoneNumber;
    request.email = email;
    request.otp = otp;
    request.phoneCode = phoneCode;
    // An accepted number or address is stored whether or not the screen is still there.
    const auto storeAccepted = [phoneNumber, email](const ApiOutcome<NicknameEntity>& outcome) {
        if (const NicknameEntity* entity = outcome.model(); !entity || entity->status.code != 0) {
            return;
        }
        // An empty value means that field was not part of the change. With a phone number and an
        // empty email, the stored phone number is replaced and the stored email stays.
        if (!phoneNumber.empty()) {
            ProfileStore::updateData([&](DataProfileModel& data) { data.phoneNumber = phoneNumber; });
        }
        if (!email.empty()) {
            ProfileStore::updateData([&](DataProfileModel& data) { data.email = email; });
        }
    };
    provider2.request(request, deliverAfter<NicknameEntity, AnswerReading::decoded>(
                                   storeAccepted, output, &Output::profileEditAnswered));
}

} // namespace orvo
