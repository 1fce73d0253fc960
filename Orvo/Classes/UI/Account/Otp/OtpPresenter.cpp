#include "Classes/UI/Account/Otp/OtpPresenter.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Session/SessionService.hpp"
#include "Core/Network/Models/GetOtpModel.hpp"
#include "Core/Network/Models/LoginNewEntity.hpp"
#include "Core/Network/ResponseHandling.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "kits/json/Encode.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/MarketingService.hpp"

namespace orvo {

namespace {

// Stores an accepted registration ("token" and "login" only) and reports it to the outside
// services.
void storeRegistration(const LoginNewEntity& entity, const std::string& emailPhone,
                       const std::string& fullName, const std::vector<std::string>& interestNames) {
    SignInSession session;
    if (entity.data) {
        session.accessToken = entity.data->accessToken;
    }
    session.loginRecord = kits::json::encode(entity);
    SessionService::signIn(session);
    const std::string userId = entity.data ? std::to_string(entity.data->id) : "0";
    AnalyticManager::shared().logRegistrationInitiation(emailPhone, interestNames, userId);
    platform::MarketingService::sharedInstance().setUserId(userId);
    platform::AnalyticsService::shared().setUserID(userId);
    AnalyticManager::shared().logLogin(fullName, userId);
}

} // namespace

void OtpPresenter::getOtp(const std::string& phoneNumber) {
    if (auto* screen = view()) {
        screen->startLoading();
    }
    provider.request(OtpApi::otp{phoneNumber}, [weak = platform::WeakRef<OtpView>(view())](
                                                   const kits::http::Result& result) {
        auto* screen = weak.get();
        if (screen == nullptr) {
            return;
        }
        auto outcome = readAnswer<GetOtpModel>(result);
        const auto* failure = outcome.failure();
        if (failure && failure->kind == ApiFailure::Kind::status && failure->statusCode == kTooManyCodes) {
            screen->showOtpDialog(failure->message);
        } else if (failure) {
            screen->showFailure(failure->message);
        }
        if (auto* still = weak.get()) {
            still->finishLoading();
        }
    });
}

void OtpPresenter::registerAccount(const std::string& emailPhone, const std::string& password,
                                   const std::string& fullName, const std::string& otp,
                                   const std::vector<std::int64_t>& interest,
                                   const std::vector<std::string>& interestNames) {
    provider.request(
        OtpApi::register_{emailPhone, password, fullName, otp, interest, currentDeviceId(), "ios"},
        [weak = platform::WeakRef<OtpView>(view()), emailPhone, fullName,
         interestNames](const kits::http::Result& result) {
            auto outcome = readDecoded<LoginNewEntity>(result);
            const LoginNewEntity* entity = outcome.model();
            const bool accepted = entity && entity->status && entity->status->code == 0;
            if (accepted) {
                storeRegistration(*entity, emailPhone, fullName, interestNames);
            }
            auto* screen = weak.get();
            if (screen == nullptr) {
                return;
            }
            if (const auto* failure = outcome.failure()) {
                screen->showFailure(failure->message);
            } else if (!accepted) {
                screen->showFailure(entity->status ? entity->status->messageClient : "");
            } else {
                screen->registerSuccess();
            }
            if (auto* still = weak.get()) {
                still->finishLoading();
            }
        });
}

} // namespace orvo
