/*
 * Builds the GET for one page of the continue-watching list, signed under the token rule.
 */
#include "Core/Network/MoreWatchApi.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"

namespace orvo {

ApiEndpoint MoreWatchApi::endpoint() const {
    // This works because listWatch is the only alternative; adding another calls for std::visit
    // here.
    const auto& c = std::get<listWatch>(value);
    return ApiEndpoint::get(
        appendingQueryItems(restBaseV1() + "/continue-watching", {{"page", c.page}, {"length", c.length}}),
        "", AuthorizationRule::token);
}

} // namespace orvo
