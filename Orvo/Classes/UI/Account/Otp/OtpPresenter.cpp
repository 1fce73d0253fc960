/*
 * Runs the two requests of the code step and turns their answers into state and calls on the view.
 * Each request first marks its state as loading, then hands the provider a callback bound to a
 * weak reference to this presenter. An answer updates the state before the view is looked up, so
 * the state is right even when no view is left. Registration has an extra stage in between: an
 * accepted account is stored first, because the screen reads the stored token as soon as it is
 * told of the success.
 */
#include "Classes/UI/Account/Otp/OtpPresenter.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Session/SessionService.hpp"
#include "Classes/UI/Account/Otp/TooManyCodes.hpp"
#include "Core/Network/Deliver.hpp"
#include "Core/Network/Models/LoginNewEntity.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"
#include "kits/json/Encode.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/MarketingService.hpp"

#include <optional>

namespace orvo {

namespace {

// An answer without a status block counts as not accepted, as does any code other than 0.
bool isAccepted(const LoginNewEntity& entity) {
    return entity.status && entity.status->code == 0;
}

// Stores an accepted registration ("token" and "login" only) and reports it to the outside
// services.
void storeRegistration(const LoginNewEntity& entity, const std::string& emailPhone,
                       const std::string& fullName, const std::vector<std::string>& interestNames) {
    SignInSession session;
    if (entity.data) {
        session.accessToken = entity.data->accessToken;
    }
    // Keeps the whole answer, status block included, not just its data.
    session.loginRecord = kits::json::encode(entity);
    SessionService::signIn(session);
    // An accepted answer may lack its data; the services then get the user id "0".
    const std::string userId = entity.data ? std::to_string(entity.data->id) : "0";
    AnalyticManager::shared().logRegistrationInitiation(emailPhone, interestNames, userId);
    platform::MarketingService::sharedInstance().setUserId(userId);
    platform::AnalyticsService::shared().setUserID(userId);
    AnalyticManager::shared().logLogin(fullName, userId);
}

} // namespace

void OtpPresenter::getOtp(const std::string& phoneNumber) {
    state_.code = LoadState<GetOtpModel>::loading();
    if (auto* screen = view()) {
        screen->startLoading();
    }
    provider.request(OtpApi::otp{phoneNumber},
                     deliver<GetOtpModel>(platform::WeakRef<OtpPresenter>(this), &OtpPresenter::otpAnswered));
}

void OtpPresenter::otpAnswered(ApiOutcome<GetOtpModel> outcome) {
    state_.code = loadStateOf(outcome);
    auto* screen = view();
    if (screen == nullptr) {
        return;
    }
    // Too many codes has its own dialog call, so it must be tested before the general failure
    // branch, which would also match it. A success calls neither and just ends the loading.
    if (const auto* failure = outcome.failure(); failure && isTooManyCodes(*failure)) {
        screen->showOtpDialog(failure->message);
    } else if (failure) {
        screen->showFailure(failure->message);
    }
    // The view is asked for again because the call above may have led to the screen going away;
    // the earlier pointer could then be stale.
    if (auto* still = view()) {
        still->finishLoading();
    }
}

void OtpPresenter::registerAccount(const std::string& emailPhone, const std::string& password,
                                   const std::string& fullName, const std::string& otp,
                                   const std::vector<std::int64_t>& interest,
                                   const std::vector<std::string>& interestNames) {
    state_.registration = LoadState<LoginNewEntity>::loading();
    // An accepted registration is stored whether or not the screen is still there.
    const auto storeAccepted = [emailPhone, fullName,
                                interestNames](const ApiOutcome<LoginNewEntity>& outcome) {
        if (const LoginNewEntity* entity = outcome.model(); entity && isAccepted(*entity)) {
            storeRegistration(*entity, emailPhone, fullName, interestNames);
        }
    };
    // The store step runs ahead of registrationAnswered, which is dropped if the presenter no
    // longer exists.
    provider.request(
        OtpApi::register_{emailPhone, password, fullName, otp, interest, currentDeviceId(), "ios"},
        deliverAfter<LoginNewEntity, AnswerReading::decoded>(
            storeAccepted, platform::WeakRef<OtpPresenter>(this), &OtpPresenter::registrationAnswered));
}

void OtpPresenter::registrationAnswered(ApiOutcome<LoginNewEntity> outcome) {
    const LoginNewEntity* entity = outcome.model();
    std::optional<std::string> refusal;
    // A model alone does not mean success here. With status code 7 the refusal is that status's
    // messageClient; with no status block it is an empty string, which still counts as a refusal
    // because the optional is set.
    if (entity && !isAccepted(*entity)) {
        refusal = entity->status ? entity->status->messageClient : "";
    }
    state_.registration = answerState(outcome, refusal);
    auto* screen = view();
    if (screen == nullptr) {
        return;
    }
    // Reads the state rather than the outcome, so failed requests and refusals in a decoded answer
    // take the same path.
    if (const std::string* failure = state_.registration->failure()) {
        screen->showFailure(*failure);
    } else {
        screen->registerSuccess();
    }
    if (auto* still = view()) {
        still->finishLoading();
    }
}

} // namespace orvo
