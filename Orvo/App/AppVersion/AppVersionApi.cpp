/*
 * Turns the held case into a GET request: a version check carries its version as "code" and needs
 * the token, and the only other case, visitor, goes out without one.
 */
#include "App/AppVersion/AppVersionApi.hpp"

#include "Core/Network/Environment.hpp"

namespace orvo {

ApiEndpoint AppVersionApi::endpoint() const {
    if (const auto* check = std::get_if<getVersionStatus>(&value)) {
        return ApiEndpoint::get(restBaseV1(), "/version-status", AuthorizationRule::token,
                                {{"platform", "ios"}, {"code", check->currentVersion}});
    }
    return ApiEndpoint::get(restBaseV1(), "/visitor", AuthorizationRule::none, {{"platform", "ios"}});
}

} // namespace orvo
