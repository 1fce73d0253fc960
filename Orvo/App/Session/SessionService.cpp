/*
 * Moves the app between signed-in and signed-out states, keeping stored credentials, caches and
 * outside services in step. Sign-in writes the token and login record first; the profile and news
 * token may arrive later, and each asks SessionStore whether the sign-in is now whole. The
 * sign-out routes meet in finishSignOut, which clears local state and, when needed, fetches a
 * visitor token. They differ in what comes before: signOutWhenAccepted stops on a failed answer,
 * signOut goes on whatever the answer, and sessionExpired sends no sign-out request.
 */
#include "App/Session/SessionService.hpp"

#include "Analytics/Measurement/ZenkaDigitalAnalytics.hpp"
#include "Classes/UI/More/EditProfileNew/Model/EditProfileNewEntity.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/MoreApi.hpp"
#include "Core/Network/ResponseHandling.hpp"
#include "Core/Network/VisitorToken.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Core/Storage/SessionStore.hpp"
#include "Core/Storage/WithdrawnCredentials.hpp"
#include "GraphQL/GraphQLNetwork.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/CrashReportingService.hpp"

namespace orvo {

namespace {

constexpr const char* kUpdatePageToHomeAfterLogin = "updatePageToHomeAfterLogin";

// What outlives a user in memory and in the outside services.
void resetUserServices() {
    // Cached GraphQL answers may belong to the user who is leaving, so they go together with the
    // user ids.
    GraphQLNetwork::shared().client().clearCache();
    platform::CrashReportingService::crashlytics().setUserID("");
    platform::AnalyticsService::shared().setUserID(std::nullopt);
    ZenkaDigitalAnalytics::clearUserID();
}

// The outcome is not examined, so `done` also runs after a failed fetch, and callers cannot assume
// that a visitor token exists.
void fetchVisitor(std::function<void()> done) {
    fetchVisitorToken(NetworkManager<ApiConstant>(), ApiConstant{ApiConstant::visitor{}},
                      [done = std::move(done)](const ApiOutcome<VisitorModel>&) {
                          if (done) {
                              done();
                          }
                      });
}

// The local half of every sign-out: the stores, the services, then a visitor token when needed.
void finishSignOut(std::optional<std::string> replyToken, bool alwaysFetchVisitor, bool notifyHome,
                   std::function<void()> done) {
    // Recorded before the move, since `replyToken` should not be relied on afterwards.
    const bool hasToken = replyToken.has_value();
    SessionStore::signOut(std::move(replyToken));
    resetUserServices();
    // Posted after the stores and services are reset but before a visitor token is fetched, so
    // observers may run without a fresh one.
    if (notifyHome) {
        platform::NotificationCenter::defaultCenter().post(kUpdatePageToHomeAfterLogin);
    }
    // A token in the reply already replaces the old one, so the fetch is skipped and `done` runs
    // at once, unless the caller insists on a fetch.
    if (hasToken && !alwaysFetchVisitor) {
        if (done) {
            done();
        }
        return;
    }
    fetchVisitor(std::move(done));
}

// `path` selects how the reply is decoded and must fit `Target`: the profile editor's request has
// its own reply type. A failed request leaves `replyToken` empty and still reaches finishSignOut,
// so the person is signed out locally either way.
template <class Target>
void sendSignOut(const Target& request, SignOutPath path, std::function<void()> done) {
    NetworkManager<Target>().request(
        request, [path, done = std::move(done)](const kits::http::Result& result) {
            std::optional<std::string> replyToken;
            bool decoded = false;
            if (path == SignOutPath::profileEditor) {
                // The profile editor's answer: any that decodes counts; without "data" the token goes.
                auto outcome = readDecoded<EditProfileNewEntity>(result);
                if (const auto* reply = outcome.model()) {
                    decoded = true;
                    if (reply->data) {
                        replyToken = reply->data->accessToken;
                    }
                }
            } else {
                auto outcome = readAnswer<VisitorModel>(result);
                if (const auto* reply = outcome.model()) {
                    replyToken = reply->data.accessToken;
                }
                decoded = replyToken.has_value();
            }
            // The short-video editor notifies the home page whatever the answer; the profile
            // editor does so only when its reply decoded, even if that reply carried no data.
            const bool notifyHome = path == SignOutPath::shortVideoProfileEditor ||
                                    (path == SignOutPath::profileEditor && decoded);
            finishSignOut(std::move(replyToken), path == SignOutPath::profileEditor, notifyHome, done);
        });
}

} // namespace

void SessionService::signOutWhenAccepted(SignOutPath path, std::function<void()> done,
                                         std::function<void(const std::string& message)> failed) {
    const MoreApi request{MoreApi::logout{deviceIdentifier(), "ios"}};
    NetworkManager<MoreApi>().request(request, [path, done = std::move(done), failed = std::move(failed)](
                                                   const kits::http::Result& result) {
        auto outcome = readAnswer<VisitorModel>(result);
        // A refusal returns before finishSignOut, so the session stays as it was and only `failed`
        // hears of it; `done` is not called.
        if (const auto* failure = outcome.failure()) {
            if (failed) {
                failed(failure->message);
            }
            return;
        }
        const bool notifyHome = path == SignOutPath::shortVideoProfileEditor;
        // Relies on an outcome without a failure holding a model. Passing false means a visitor
        // token is fetched only if the reply has no token.
        finishSignOut(outcome.model()->data.accessToken, false, notifyHome, done);
    });
}

void SessionService::signIn(const SignInSession& session) {
    // Comes before the writes below, so SessionStore knows a sign-in is under way while the stores
    // are only partly filled.
    SessionStore::beginSignIn();
    // A news token belongs to the token it was fetched for: the sign-in's own is fetched next.
    Defaults::remove(DefaultsKeys::tokenNews);
    if (session.accessToken) {
        WithdrawnCredentials::forget(*session.accessToken);
        Defaults::set(DefaultsKeys::token, *session.accessToken);
    } else {
        // A session without a token removes the stored one, so the previous user's token cannot
        // remain beside the new login record.
        Defaults::remove(DefaultsKeys::token);
    }
    detail::writeDefaultsRecord(DefaultsKeys::login.name, DefaultsKeys::login.place, session.loginRecord);
    // When the flag is off, an existing loginNew value stays untouched.
    if (session.storesLoginNew) {
        if (session.accessToken) {
            Defaults::set(DefaultsKeys::loginNew, *session.accessToken);
        } else {
            Defaults::remove(DefaultsKeys::loginNew);
        }
    }
    // Last, because storeProfile checks whether the sign-in is whole, and the token and login
    // record must be in place by then.
    if (session.profile) {
        storeProfile(*session.profile);
    }
}

// The profile is written before the completeness check so that the check can count it. This also
// runs for profile answers that arrive outside signIn.
void SessionService::storeProfile(const ProfileModel& profile) {
    ProfileStore::write(profile);
    SessionStore::completeSignInWhenWhole();
    platform::CrashReportingService::crashlytics().setUserID(crashReportIdentity(profile));
}

void SessionService::signOut(SignOutPath path, std::function<void()> done) {
    const std::string device = deviceIdentifier();
    if (path == SignOutPath::profileEditor) {
        sendSignOut(ApiConstant{ApiConstant::logout{device, "ios"}}, path, std::move(done));
    } else {
        sendSignOut(MoreApi{MoreApi::logout{device, "ios"}}, path, std::move(done));
    }
}

void SessionService::sessionExpired(std::function<void()> done) {
    // No reply exists to take a token from, so a visitor token is fetched, and the home page is
    // not notified.
    finishSignOut(std::nullopt, true, false, std::move(done));
}

// The token is stored before the completeness check, as in storeProfile, so whichever of the two
// arrives last can complete the sign-in.
void SessionService::storeNewsToken(const std::string& newsToken) {
    WithdrawnCredentials::forget(newsToken);
    Defaults::set(DefaultsKeys::tokenNews, newsToken);
    SessionStore::completeSignInWhenWhole();
}

void SessionService::resumeAtLaunch() {
    SessionStore::resumeInterrupted();
}

// Prefers a non-empty email, then the phone number, then empty text: an email of "" with phone
// "0812" gives "0812". The phone number is not tested for being empty.
std::string SessionService::crashReportIdentity(const ProfileModel& profile) {
    const auto& data = profile.data;
    if (data && data->email && !data->email->empty()) {
        return *data->email;
    }
    if (data && data->phoneNumber) {
        return *data->phoneNumber;
    }
    return {};
}

} // namespace orvo
