/*
 * Maps the genre case to a GET with fixed filter parameters and the registration case to a POST
 * that carries its fields as parameters, both signed with the token.
 */
#include "Core/Network/InterestApi.hpp"

#include "Core/Network/Environment.hpp"

namespace orvo {

ApiEndpoint InterestApi::endpoint() const {
    if (std::holds_alternative<genre>(value)) {
        return ApiEndpoint::get(restBaseV1(), "/genre", AuthorizationRule::token,
                                kits::http::Parameters{{"infos", "id,name,image"}, {"status", "active"}});
    }
    // With genre handled above, only registerEmail can remain; a third case would make std::get
    // throw std::bad_variant_access.
    const auto& c = std::get<registerEmail>(value);
    return ApiEndpoint::post(restBaseV1(), "/register", AuthorizationRule::token,
                             kits::http::Parameters{{"emailphone", c.emailPhone},
                                                    {"password", c.password},
                                                    {"username", c.username},
                                                    {"interest", c.interest},
                                                    {"device_id", c.deviceId},
                                                    {"platform", c.platform}});
}

} // namespace orvo
