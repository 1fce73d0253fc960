#include "Classes/UI/Account/LoginNew/LoginNewInteractor.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Session/SessionService.hpp"
#include "Core/Network/Models/LoginNewEntity.hpp"
#include "Core/Network/Models/TrendingModel.hpp"
#include "Core/Network/ResponseHandling.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "kits/json/Encode.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/MarketingService.hpp"

#include <cstdio>
#include <memory>
#include <utility>

namespace orvo {

namespace {

using Output = LoginNewInteractorOutputProtocol;

// Runs `report` on the output while the presenter is there.
template <class Report> void tell(const std::weak_ptr<Output>& output, Report report) {
    if (const auto receiver = output.lock()) {
        report(*receiver);
    }
}

// Stores the accepted sign-in and names the user to the outside services; the user id text.
std::string storeSignIn(const LoginNewEntity& entity, const std::string& username) {
    SignInSession session;
    if (entity.data) {
        session.accessToken = entity.data->accessToken;
    }
    session.loginRecord = kits::json::encode(entity);
    session.storesLoginNew = true;
    SessionService::signIn(session);
    const std::string userId = entity.data ? std::to_string(entity.data->id) : "0";
    platform::MarketingService::sharedInstance().setUserId(userId);
    platform::AnalyticsService::shared().setUserID(userId);
    AnalyticManager::shared().logLogin(username, userId);
    return userId;
}

} // namespace

void LoginNewInteractor::login(const std::string& username, const std::string& password) {
    provider.request(ApiConstant::login{username, password, currentDeviceId(), "ios"},
                     [output = output, username](const kits::http::Result& result) {
                         auto outcome = readDecoded<LoginNewEntity>(result);
                         const LoginNewEntity* entity = outcome.model();
                         if (!entity) {
                             std::printf("LoginNew: sign-in failed: %s\n",
                                         outcome.failure()->message.c_str());
                             tell(output, [](Output& out) { out.requestFailed(); });
                             return;
                         }
                         if (!entity->status) {
                             tell(output, [](Output& out) { out.requestRejected(0, ""); });
                             return;
                         }
                         if (entity->status->code != 0) {
                             const auto code = entity->status->code;
                             const auto message = entity->status->messageServer;
                             tell(output, [&](Output& out) { out.requestRejected(code, message); });
                             return;
                         }
                         storeSignIn(*entity, username);
                         tell(output, [](Output& out) { out.loginSucceeded(); });
                     });
}

void LoginNewInteractor::postTokenNews(const std::string& hostToken) {
    provider.request(ApiConstant::tokenNews{hostToken}, [output = output](const kits::http::Result& result) {
        auto outcome = readDecoded<TrendingModel>(result);
        const TrendingModel* model = outcome.model();
        if (!model) {
            tell(output, [](Output& out) { out.requestFailed(); });
            return;
        }
        // Stored here, not by the screen: the screen may already have closed when it arrives.
        const std::string token = model->data.newsToken.value_or("");
        SessionService::storeNewsToken(token);
        tell(output, [&](Output& out) { out.tokenNewsLoaded(token); });
    });
}

void LoginNewInteractor::getUserProfile() {
    provider.request(ApiConstant::userProfile{}, [output = output](const kits::http::Result& result) {
        auto outcome = readDecoded<ProfileModel>(result);
        const ProfileModel* profile = outcome.model();
        if (!profile) {
            tell(output, [](Output& out) { out.requestFailed(); });
            return;
        }
        if (profile->status.code != 0) {
            const auto code = profile->status.code;
            const auto message = profile->status.messageServer;
            tell(output, [&](Output& out) { out.requestRejected(code, message); });
            return;
        }
        SessionService::storeProfile(*profile);
        tell(output, [](Output& out) { out.profileLoaded(); });
    });
}

} // namespace orvo
