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
    //
    // A kill cannot leave the user half signed out: the sign-out is marked under way first, the
    // records go before the credentials (so no profile is ever left without its credentials), the
    // mark goes last, and resumeInterrupted() runs it again at the next launch.
    static bool signOut(std::optional<std::string> newToken);

    // A sign-in is under way from its first credential written until its profile and news token are
    // both stored (completeSignInWhenWhole()): until then a launch takes it back (resumeInterrupted).
    static void beginSignIn();
    // Ends the sign-in under way once the token, the profile and the news token are all stored.
    static void completeSignInWhenWhole();

    // At launch, before any request: a sign-in or a sign-out that a kill interrupted is taken back
    // or finished (both leave the user signed out), then resumePendingRemoval().
    static void resumeInterrupted();

    // At launch, before any request: removes from the keychain every credential a sign-out took
    // back but could not remove from its file, and forgets them once the file is clean.
    static void resumePendingRemoval();
};

} // namespace orvo
