#pragma once

#include "kits/http/Target.hpp"

namespace orvo {

// Which stored credential a request case sends as its "Authorization" header.
enum class AuthorizationRule {
    token,           // the stored "token"
    loginNew,        // the stored "loginNew"
    loginNewOrToken, // when a "token" is stored: "loginNew" if there is one, else the "token"
    none,            // never a header
};

// The headers of a case under `rule`, read from the stores now (never cached): "Authorization" with
// the stored text verbatim (no scheme word), or an empty map when the rule's key holds nothing or
// only the empty text.
kits::http::Headers authorizationHeaders(AuthorizationRule rule);

} // namespace orvo
