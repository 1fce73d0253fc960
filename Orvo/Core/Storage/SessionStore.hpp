#pragma once

#include <optional>
#include <string>

namespace orvo {

// The session's credentials in the stores: the one routine that takes them back, and its retry.
// The session service (App/Session/SessionService) is the one caller for sign-in, sign-out and
// expired sessions.
class SessionStore {
public:
    // Removes every credential ("token", "loginNew", "tokenNews", "login") and the signed-in user's
    // records ("profile", "watch" and the five bookmark arrays), then stores `newToken` (the
    // visitor token of the sign-out reply) as the new "token"; without one no token is left. The
    // values taken back are remembered (WithdrawnCredentials) before anything is removed, so that
    // they are never read again even when the keychain cannot be written; true when the keychain
    // file no longer holds them.
    static bool signOut(std::optional<std::string> newToken);

    // At launch, before any request: removes from the keychain every credential a sign-out took
    // back but could not remove from its file, and forgets them once the file is clean.
    static void resumePendingRemoval();
};

} // namespace orvo
