/*
 * Sends the sign-in, news token and profile requests and sorts their answers into calls on the
 * output. Each request has a storing step that runs before the output's handler, so a success call
 * finds the data already stored. The handlers separate a request that brought no model from an
 * answer that was refused and from one that was accepted. The interactor starts no follow-up
 * request by itself; its caller decides what comes after the sign-in.
 */
#include "Classes/UI/Account/LoginNew/LoginNewInteractor.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Session/SessionAnswers.hpp"
#include "App/Session/SessionService.hpp"
#include "Core/Network/Deliver.hpp"
#include "Core/Network/Models/LoginNewEntity.hpp"
#include "Core/Network/Models/TrendingModel.hpp"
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

// Stores the accepted sign-in and names the user to the outside services; the user id text.
std::string storeSignIn(const LoginNewEntity& entity, const std::string& username) {
    SignInSession session;
    // Without a data block the session keeps its default access token, and the user id below
    // becomes "0".
    if (entity.data) {
        session.accessToken = entity.data->accessToken;
    }
    session.loginRecord = kits::json::encode(entity);
    // Set only in this sign-in path; LoginPresenter leaves it at its default.
    session.storesLoginNew = true;
    SessionService::signIn(session);
    const std::string userId = entity.data ? std::to_string(entity.data->id) : "0";
    platform::MarketingService::sharedInstance().setUserId(userId);
    platform::AnalyticsService::shared().setUserID(userId);
    AnalyticManager::shared().logLogin(username, userId);
    return userId;
}

} // namespace

void LoginNewInteractorOutputProtocol::loginAnswered(ApiOutcome<LoginNewEntity> outcome) {
    const LoginNewEntity* entity = outcome.model();
    if (!entity) {
        requestFailed();
    } else if (!entity->status) {
        // The code 0 here does not mean acceptance: it stands for an answer without a status
        // block. An answer with code 8 and the text "x" arrives as requestRejected(8, "x"), so
        // telling refusals apart is left to the output.
        requestRejected(0, "");
    } else if (entity->status->code != 0) {
        requestRejected(entity->status->code, entity->status->messageServer);
    } else {
        loginSucceeded();
    }
}

void LoginNewInteractorOutputProtocol::newsTokenAnswered(ApiOutcome<TrendingModel> outcome) {
    // The status is not examined: a model is reported as loaded, with "" when it carries no news
    // token.
    if (const TrendingModel* model = outcome.model()) {
        tokenNewsLoaded(model->data.newsToken.value_or(""));
    } else {
        requestFailed();
    }
}

void LoginNewInteractorOutputProtocol::profileAnswered(ApiOutcome<ProfileModel> outcome) {
    const ProfileModel* profile = outcome.model();
    // The status is a plain member of this model, so there is no separate case for a missing block
    // as there is in loginAnswered.
    if (!profile) {
        requestFailed();
    } else if (profile->status.code != 0) {
        requestRejected(profile->status.code, profile->status.messageServer);
    } else {
        profileLoaded();
    }
}

void LoginNewInteractor::login(const std::string& username, const std::string& password) {
    // An accepted sign-in is stored whether or not the screen is still there.
    const auto storeAccepted = [username](const ApiOutcome<LoginNewEntity>& outcome) {
        const LoginNewEntity* entity = outcome.model();
        if (!entity) {
            // The text is printed here because requestFailed takes no argument and the output
            // never gets to see it. Reading failure() relies on an outcome without a model holding
            // one.
            std::printf("LoginNew: sign-in failed: %s\n", outcome.failure()->message.c_str());
        } else if (entity->status && entity->status->code == 0) {
            storeSignIn(*entity, username);
        }
    };
    provider.request(
        ApiConstant::login{username, password, currentDeviceId(), "ios"},
        deliverAfter<LoginNewEntity, AnswerReading::decoded>(storeAccepted, output, &Output::loginAnswered));
}

void LoginNewInteractor::postTokenNews(const std::string& hostToken) {
    // The token is stored ahead of newsTokenAnswered, so it is kept even if nobody is left to hear
    // tokenNewsLoaded.
    provider.request(ApiConstant::tokenNews{hostToken},
                     deliverAfter<TrendingModel, AnswerReading::decoded>(storeAnsweredNewsToken, output,
                                                                         &Output::newsTokenAnswered));
}

void LoginNewInteractor::getUserProfile() {
    // Storing comes first here too, so the profile is in place when profileLoaded is called.
    provider.request(ApiConstant::userProfile{}, deliverAfter<ProfileModel, AnswerReading::decoded>(
                                                     storeAcceptedProfile, output, &Output::profileAnswered));
}

} // namespace orvo
