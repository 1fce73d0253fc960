/*
 * Turns the sign-out case into a POST to "/logout" that carries the device id and platform as
 * parameters.
 */
#include "Core/Network/MoreApi.hpp"

#include "Core/Network/Environment.hpp"

namespace orvo {

ApiEndpoint MoreApi::endpoint() const {
    // This get cannot meet the wrong case while logout is the only alternative; with a second one
    // it would throw std::bad_variant_access.
    const auto& c = std::get<logout>(value);
    return ApiEndpoint::post(restBaseV1(), "/logout", AuthorizationRule::loginNew,
                             kits::http::Parameters{{"device_id", c.deviceId}, {"platform", c.platform}})
        .refusingWith("error server in problem");
}

} // namespace orvo
