#pragma once

#include "Core/Storage/ProfileModel.hpp"

#include <functional>
#include <optional>
#include <string>

namespace orvo {

// The screens that sign a user out, each with its own request and outcome.
enum class SignOutPath {
    profileEditor,           // central target's logout; a visitor token is fetched after every reply
    shortVideoProfileEditor, // account target's logout
    shortVideoSettings,      // account target's logout
    accountTab,              // account target's logout
};

// What a successful sign-in hands over.
struct SignInSession {
    // None when the answer carried no account block: "token" (and "loginNew" when the path writes
    // it) are then removed.
    std::optional<std::string> accessToken;
    // The sign-in answer's record, as JSON, stored under "login".
    std::string loginRecord;
    // Whether the path also stores the token under "loginNew".
    bool storesLoginNew = false;
    std::optional<ProfileModel> profile;
};

// The one session service: every sign-in, sign-out and expired-session path goes through it.
// Signing out or an expired session takes back every credential ("token", "loginNew",
// "tokenNews", "login") and the user's records, whatever the path, and resets what outlives a
// user: the GraphQL client's cache, the crash reporter's and the analytics services' user ids, the
// measurement SDK's user id. A removal the keychain could not save is never read again and is
// retried at the next launch (resumeAtLaunch) before any request. Main thread only.
class SessionService {
public:
    // Stores the session: "token", "login", "loginNew" when the path writes it, "profile"; the
    // crash reporter's user id follows the profile. The sign-in is complete once the profile and
    // the news token are stored as well (here or by storeProfile/storeNewsToken, in either order);
    // a launch after a kill before that takes it back.
    static void signIn(const SignInSession& session);

    // Sends the path's sign-out request (with the credentials still stored), then, whatever the
    // answer, signs out locally: the reply's visitor token becomes "token" when the answer decodes;
    // without one (or always, on the profile editor's path) a visitor token is fetched. The profile
    // editors post "updatePageToHomeAfterLogin" (the profile editor only for a decoded reply).
    // `done` runs once everything is stored.
    static void signOut(SignOutPath path, std::function<void()> done = {});

    // The sign-out of a screen that keeps the user signed in when the service refuses: only a reply
    // that decodes with status code 0 signs out (as signOut does, its visitor token becoming
    // "token"); a transport failure (its description), an unreadable reply ("Internal Error") or
    // another code (its messageClient) changes nothing stored and reaches `failed` instead.
    static void signOutWhenAccepted(SignOutPath path, std::function<void()> done,
                                    std::function<void(const std::string& message)> failed);

    // A status code 13: the session is no longer valid. Every credential goes as on a sign-out,
    // then a visitor token is fetched. `done` runs once it is stored (or the fetch failed).
    static void sessionExpired(std::function<void()> done = {});

    // Stores the profile a signed-in path fetched (this signs the app in); the crash reporter's
    // user id follows it.
    static void storeProfile(const ProfileModel& profile);

    // Stores the news token a path fetched for the current token.
    static void storeNewsToken(const std::string& newsToken);

    // First thing at launch: takes back a sign-in a kill interrupted, finishes a sign-out a kill
    // interrupted and a removal an earlier sign-out could not save.
    static void resumeAtLaunch();

    // The identity the crash reports carry for a stored profile: its e-mail, else its phone number,
    // else empty.
    static std::string crashReportIdentity(const ProfileModel& profile);
};

} // namespace orvo
