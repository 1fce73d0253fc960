#include "Classes/UI/Account/Login/LoginPresenter.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Session/SessionService.hpp"
#include "Core/Network/Models/LoginModel.hpp"
#include "Core/Network/Models/LoginNewEntity.hpp"
#include "Core/Network/Models/ResendVerifyEmailModel.hpp"
#include "Core/Network/Models/TrendingModel.hpp"
#include "Core/Network/Models/VisitorModel.hpp"
#include "Core/Network/ResponseHandling.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "kits/json/Encode.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/MarketingService.hpp"

#include <cstdio>
#include <utility>

namespace orvo {

namespace {

constexpr std::int64_t kNotVerified = 8;

// Stores an accepted sign-in ("token" and "login" only) and names the user to the outside
// services.
void storeLegacySignIn(const LoginNewEntity& entity, const std::string& username) {
    SignInSession session;
    if (entity.data) {
        session.accessToken = entity.data->accessToken;
    }
    session.loginRecord = kits::json::encode(entity);
    SessionService::signIn(session);
    const std::string userId = entity.data ? std::to_string(entity.data->id) : "0";
    platform::MarketingService::sharedInstance().setUserId(userId);
    platform::AnalyticsService::shared().setUserID(userId);
    AnalyticManager::shared().logLogin(username, userId);
}

} // namespace

template <class Handle> void LoginPresenter::sendWithLoading(LoginApi request, Handle handle) {
    if (auto* screen = view()) {
        screen->startLoading();
    }
    provider.request(request, [weak = platform::WeakRef<LoginView>(view()),
                               handle = std::move(handle)](const kits::http::Result& result) {
        handle(weak.get(), result);
        if (auto* screen = weak.get()) {
            screen->finishLoading();
        }
    });
}

void LoginPresenter::getVisitorToken() {
    provider.request(LoginApi::visitor{},
                     [weak = platform::WeakRef<LoginView>(view())](const kits::http::Result& result) {
                         auto outcome = readDecoded<VisitorModel>(result);
                         if (const auto* failure = outcome.failure()) {
                             std::printf("LoginPresenter: no visitor token: %s\n", failure->message.c_str());
                             return;
                         }
                         if (auto* screen = weak.get()) {
                             screen->visitorSuccess(outcome.model()->data.accessToken);
                         }
                     });
}

void LoginPresenter::login(const std::string& username, const std::string& password) {
    sendWithLoading(LoginApi::login{username, password, currentDeviceId(), "ios"},
                    [username](LoginView* screen, const kits::http::Result& result) {
                        auto outcome = readDecoded<LoginNewEntity>(result);
                        const LoginNewEntity* entity = outcome.model();
                        if (entity && entity->status && entity->status->code == 0) {
                            storeLegacySignIn(*entity, username);
                        }
                        if (screen == nullptr) {
                            return;
                        }
                        if (const auto* failure = outcome.failure()) {
                            screen->showFailure(failure->message);
                        } else if (!entity->status) {
                            screen->showFailure("");
                        } else if (entity->status->code == 0) {
                            screen->loginSuccess();
                        } else if (entity->status->code == kNotVerified) {
                            screen->loginNotVerified(username, entity->status->messageClient);
                        } else {
                            screen->showFailure(entity->status->messageClient);
                        }
                    });
}

void LoginPresenter::getUserProfile() {
    sendWithLoading(LoginApi::userProfile{}, [](LoginView* screen, const kits::http::Result& result) {
        auto outcome = readAnswer<ProfileModel>(result);
        if (const auto* profile = outcome.model()) {
            SessionService::storeProfile(*profile);
        }
        if (screen == nullptr) {
            return;
        }
        if (const auto* failure = outcome.failure()) {
            screen->showFailure(failure->message);
        } else {
            screen->profileSuccess();
        }
    });
}

void LoginPresenter::checkEmailPhone(const std::string& emailPhone) {
    sendWithLoading(LoginApi::checkEmailPhone{emailPhone},
                    [](LoginView* screen, const kits::http::Result& result) {
                        if (screen == nullptr) {
                            return;
                        }
                        auto outcome = readAnswer<LoginModel>(result);
                        if (const auto* failure = outcome.failure()) {
                            screen->showFailure(failure->message);
                        } else {
                            screen->checkEmailPhoneSuccess();
                        }
                    });
}

void LoginPresenter::postTokenNews(const std::string& hostToken) {
    sendWithLoading(LoginApi::postTokenNews{hostToken},
                    [](LoginView* screen, const kits::http::Result& result) {
                        auto outcome = readDecoded<TrendingModel>(result);
                        const auto* model = outcome.model();
                        if (model == nullptr) {
                            return;
                        }
                        // Stored here rather than by the screen: a sign-in that finished first has already
                        // closed it.
                        const std::string token = model->data.newsToken.value_or("");
                        SessionService::storeNewsToken(token);
                        if (screen != nullptr) {
                            screen->tokenNewsSuccess(token);
                        }
                    });
}

void LoginPresenter::resendVerifyEmail(const std::string& email) {
    sendWithLoading(LoginApi::resendVerifyEmail{email},
                    [email](LoginView* screen, const kits::http::Result& result) {
                        auto outcome = readDecoded<ResendVerifyEmailModel>(result);
                        const auto* model = outcome.model();
                        if (screen != nullptr && model && model->status && model->status->code == 0) {
                            screen->resendVerifyEmailSuccess(email, model->status->messageClient);
                        }
                    });
}

} // namespace orvo
