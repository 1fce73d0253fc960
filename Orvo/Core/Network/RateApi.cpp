/*
 * Describes the rating requests on one shared path: the held case picks the HTTP method, and only
 * storing sends a status.
 */
#include "Core/Network/RateApi.hpp"

#include "Core/Network/Environment.hpp"

namespace orvo {

ApiEndpoint RateApi::endpoint() const {
    using kits::http::Parameters;
    if (const auto* c = std::get_if<rate>(&value)) {
        return ApiEndpoint::post(restBaseV1(), "/like", AuthorizationRule::token,
                                 Parameters{{"id", c->id}, {"type", c->type}, {"status", c->status}});
    }
    // The variant has two alternatives, so a value that is not rate is getRate.
    const auto& c = std::get<getRate>(value);
    return ApiEndpoint::get(restBaseV1(), "/like", AuthorizationRule::token,
                            Parameters{{"id", c.id}, {"type", c.type}});
}

} // namespace orvo
