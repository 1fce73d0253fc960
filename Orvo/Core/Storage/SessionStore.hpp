#pragma once

#include <optional>
#include <string>

namespace orvo {

// The session's credentials and the one sign-out routine.
class SessionStore {
public:
    // Signing out, whichever screen does it. Removes every credential ("token", "loginNew",
    // "tokenNews", "login") and the signed-in user's records ("profile", "watch" and the five
    // bookmark arrays), then stores `newToken` (the visitor token of the sign-out reply, or of a
    // visitor request made for it) as the new "token". Without one, no token is left: the next
    // screen that needs one asks for a visitor token. Every sign-out path calls this; a path that
    // fetches a news token for the visitor stores it afterwards.
    static void signOut(std::optional<std::string> newToken);
};

} // namespace orvo
