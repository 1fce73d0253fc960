/*
 * Builds the one GET, "/exclusive/category" on the v1 base, with no parameters.
 */
#include "Core/Network/ExclusiveApi.hpp"

#include "Core/Network/Environment.hpp"

namespace orvo {

ApiEndpoint ExclusiveApi::endpoint() const {
    return ApiEndpoint::get(restBaseV1(), "/exclusive/category", AuthorizationRule::token);
}

} // namespace orvo
