/*
 * Builds the GET for related programmes with its query already in the address: programme 7 gives
 * "/related?by=program&id=7" after the base.
 */
#include "Core/Network/RelatedApi.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"

namespace orvo {

ApiEndpoint RelatedApi::endpoint() const {
    const auto& c = std::get<getRelated>(value);
    return ApiEndpoint::get(
        appendingQueryItems(restBaseV1() + "/related", {{"by", "program"}, {"id", c.programId}}), "",
        AuthorizationRule::token);
}

} // namespace orvo
