#include "Core/Network/ExclusiveItemViewApi.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"

namespace orvo {

// The category is the value of "type": a name with "&" or "=" never adds an item to the query.
ApiEndpoint ExclusiveItemViewApi::endpoint() const {
    const auto& c = std::get<exclusiveItem>(value);
    return ApiEndpoint::get(appendingQueryItems(restBaseV1() + "/exclusive",
                                                {{"type", c.type}, {"page", c.page}, {"length", c.length}}),
                            "", AuthorizationRule::token);
}

} // namespace orvo
