/*
 * Turns the request case held in the value into an endpoint with its address, query and
 * authorization rule.
 */
#include "App/Introduction/IntroductionApi.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"

namespace orvo {

// Only getIntro is tested for, and whatever else the variant holds falls through to the visitor
// request. A third case would therefore need its own test before that return.
ApiEndpoint IntroductionApi::endpoint() const {
    if (const auto* intro = std::get_if<getIntro>(&value)) {
        return ApiEndpoint::get(appendingQueryItems(restBaseV1() + "/introduction", {{"code", intro->code}}),
                                "", AuthorizationRule::token);
    }
    return ApiEndpoint::get(appendingQueryItems(restBaseV1() + "/visitor",
                                                {{"platform", "ios"}, {"device_id", deviceIdentifier()}}),
                            "", AuthorizationRule::none);
}

} // namespace orvo
