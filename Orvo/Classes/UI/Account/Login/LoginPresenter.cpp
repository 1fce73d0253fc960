/*
 * Sends the account requests and turns their answers into an entry in state_ and calls on the
 * screen. Each request first marks its entry as loading, then gives the provider a weak reference
 * to this presenter and the handler that will replace the entry. Sessions, profiles and news
 * tokens are stored in a separate step placed ahead of the handler, so storing does not depend on
 * the presenter or screen still being there. The screen drives the sequence: after loginSuccess it
 * asks for the news token and the profile itself.
 */
#include "Classes/UI/Account/Login/LoginPresenter.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Session/SessionAnswers.hpp"
#include "App/Session/SessionService.hpp"
#include "Classes/UI/Account/NewsTokenState.hpp"
#include "Core/Network/Deliver.hpp"
#include "Core/Network/Models/LoginModel.hpp"
#include "Core/Network/Models/LoginNewEntity.hpp"
#include "Core/Network/Models/ResendVerifyEmailModel.hpp"
#include "Core/Network/Models/TrendingModel.hpp"
#include "Core/Network/Models/VisitorModel.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"
#include "ScreenKit/Base/ShowAnswer.hpp"
#include "kits/json/Encode.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/MarketingService.hpp"

#include <cstdio>
#include <optional>
#include <utility>

namespace orvo {

namespace {

// The one refusal that loginAnswered passes to loginNotVerified instead of showFailure.
constexpr std::int64_t kNotVerified = 8;

// Stores an accepted sign-in ("token" and "login" only) and names the user to the outside
// services.
void storeLegacySignIn(const LoginNewEntity& entity, const std::string& username) {
    SignInSession session;
    // An accepted answer may come without a data block. The session then keeps its default access
    // token, and the services below get the user id "0".
    if (entity.data) {
        session.accessToken = entity.data->accessToken;
    }
    // The record is the whole answer, status block included, not just its data.
    session.loginRecord = kits::json::encode(entity);
    SessionService::signIn(session);
    const std::string userId = entity.data ? std::to_string(entity.data->id) : "0";
    platform::MarketingService::sharedInstance().setUserId(userId);
    platform::AnalyticsService::shared().setUserID(userId);
    AnalyticManager::shared().logLogin(username, userId);
}

} // namespace

// The view may be gone by the time an answer arrives, so view() is tested here and in the handlers
// before it is used.
void LoginPresenter::startLoading() {
    if (auto* screen = view()) {
        screen->startLoading();
    }
}

void LoginPresenter::finishLoading() {
    if (auto* screen = view()) {
        screen->finishLoading();
    }
}

// Runs in the background of the screen: the state entry changes, but no loading is shown and a
// failure raises no alert.
void LoginPresenter::getVisitorToken() {
    state_.visitor = LoadState<VisitorModel>::loading();
    provider.request(LoginApi::visitor{},
                     deliver<VisitorModel, AnswerReading::decoded>(platform::WeakRef<LoginPresenter>(this),
                                                                   &LoginPresenter::visitorAnswered));
}

void LoginPresenter::visitorAnswered(ApiOutcome<VisitorModel> outcome) {
    state_.visitor = loadStateOf(outcome);
    if (const auto* failure = outcome.failure()) {
        std::printf("LoginPresenter: no visitor token: %s\n", failure->message.c_str());
    } else if (auto* screen = view()) {
        // The status is not looked at, and the token is not stored here. The screen checks for a
        // user session first and may drop it.
        screen->visitorSuccess(outcome.model()->data.accessToken);
    }
}

void LoginPresenter::login(const std::string& username, const std::string& password) {
    state_.signIn = LoadState<LoginNewEntity>::loading();
    startLoading();
    // An accepted sign-in is stored whether or not the screen is still there.
    const auto storeAccepted = [username](const ApiOutcome<LoginNewEntity>& outcome) {
        if (const LoginNewEntity* entity = outcome.model();
            entity && entity->status && entity->status->code == 0) {
            storeLegacySignIn(*entity, username);
        }
    };
    // The storing step precedes loginAnswered, which matters because the screen's loginSuccess
    // reads the new token back from the stored defaults. The username is bound here so that the
    // handler can name the account without keeping it in a member.
    provider.request(LoginApi::login{username, password, currentDeviceId(), "ios"},
                     deliverAfter<LoginNewEntity, AnswerReading::decoded>(
                         storeAccepted, platform::WeakRef<LoginPresenter>(this),
                         &LoginPresenter::loginAnswered, username));
}

void LoginPresenter::loginAnswered(const std::string& username, ApiOutcome<LoginNewEntity> outcome) {
    const LoginNewEntity* entity = outcome.model();
    // Stays unset for code 0 and for a failed request, so that only an answer that arrived and was
    // refused counts as a refusal. Code 8 with the message "Check your mail" gives that message,
    // and an answer without a status block gives "".
    std::optional<std::string> refusal;
    if (entity && !(entity->status && entity->status->code == 0)) {
        refusal = entity->status ? entity->status->messageClient : "";
    }
    state_.signIn = answerState(outcome, refusal);
    if (auto* screen = view()) {
        // The failure has to be tested first: the branches after it dereference entity, relying on
        // an outcome without a failure to hold a model.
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
    }
    finishLoading();
}

void LoginPresenter::getUserProfile() {
    state_.profile = LoadState<ProfileModel>::loading();
    startLoading();
    // The profile is stored before profileAnswered runs, so profileSuccess can count on finding it
    // in the store.
    provider.request(LoginApi::userProfile{},
                     deliverAfter<ProfileModel>(storeAcceptedProfile, platform::WeakRef<LoginPresenter>(this),
                                                &LoginPresenter::profileAnswered));
}

void LoginPresenter::profileAnswered(ApiOutcome<ProfileModel> outcome) {
    state_.profile = loadStateOf(outcome);
    // Only the success call is chosen here. Unlike loginAnswered, this handler leaves failures and
    // the end of the loading to showAnswer.
    showAnswer(view(), outcome, [](LoginView& screen, const ProfileModel&) { screen.profileSuccess(); });
}

void LoginPresenter::checkEmailPhone(const std::string& emailPhone) {
    state_.emailPhoneCheck = LoadState<LoginModel>::loading();
    startLoading();
    provider.request(
        LoginApi::checkEmailPhone{emailPhone},
        deliver<LoginModel>(platform::WeakRef<LoginPresenter>(this), &LoginPresenter::emailPhoneAnswered));
}

void LoginPresenter::emailPhoneAnswered(ApiOutcome<LoginModel> outcome) {
    state_.emailPhoneCheck = loadStateOf(outcome);
    // The model is ignored: an accepted answer is all the screen needs to hear about.
    showAnswer(view(), outcome,
               [](LoginView& screen, const LoginModel&) { screen.checkEmailPhoneSuccess(); });
}

void LoginPresenter::postTokenNews(const std::string& hostToken) {
    state_.newsToken = LoadState<std::string>::loading();
    startLoading();
    // Stored here rather than by the screen: a sign-in that finished first has already closed it.
    provider.request(LoginApi::postTokenNews{hostToken},
                     deliverAfter<TrendingModel, AnswerReading::decoded>(
                         storeAnsweredNewsToken, platform::WeakRef<LoginPresenter>(this),
                         &LoginPresenter::newsTokenAnswered));
}

void LoginPresenter::newsTokenAnswered(ApiOutcome<TrendingModel> outcome) {
    state_.newsToken = newsTokenState(outcome);
    // A model without a news token still counts as an answer and reaches the screen as "". A
    // failure is kept in the state entry, and the screen hears only that the loading has ended.
    if (const TrendingModel* model = outcome.model()) {
        if (auto* screen = view()) {
            screen->tokenNewsSuccess(model->data.newsToken.value_or(""));
        }
    }
    finishLoading();
}

void LoginPresenter::resendVerifyEmail(const std::string& email) {
    state_.verifyEmail = LoadState<ResendVerifyEmailModel>::loading();
    startLoading();
    provider.request(
        LoginApi::resendVerifyEmail{email},
        deliver<ResendVerifyEmailModel, AnswerReading::decoded>(
            platform::WeakRef<LoginPresenter>(this), &LoginPresenter::resendVerifyEmailAnswered, email));
}

void LoginPresenter::resendVerifyEmailAnswered(const std::string& email,
                                               ApiOutcome<ResendVerifyEmailModel> outcome) {
    const auto* model = outcome.model();
    std::optional<std::string> refusal;
    // The same reading as in loginAnswered: a missing status block is a refusal with the text "".
    // Here the refusal goes no further than the state entry.
    if (model && !(model->status && model->status->code == 0)) {
        refusal = model->status ? model->status->messageClient : "";
    }
    state_.verifyEmail = answerState(outcome, refusal);
    // Tests the model as well as the view, since there is no earlier failure branch to rule out a
    // missing one. The address is the one bound when the request was sent, not one read from the
    // answer.
    if (auto* screen = view(); screen && model && model->status && model->status->code == 0) {
        screen->resendVerifyEmailSuccess(email, model->status->messageClient);
    }
    finishLoading();
}

} // namespace orvo
