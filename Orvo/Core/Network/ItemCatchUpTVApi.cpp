#include "Core/Network/ItemCatchUpTVApi.hpp"

#include "Core/Network/AppierIdQuery.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"

#include <string>

namespace orvo {

ApiEndpoint ItemCatchUpTVApi::endpoint() const {
    // The date and channel are each one encoded query value: they cannot add parameters.
    std::string address;
    if (const auto* c = std::get_if<schedule>(&value)) {
        address = appendingQueryItems(restBaseV1() + "/epg", {{"date", c->date}, {"channel", c->channel}});
    } else {
        address = restBaseV1() + "/epg/" + std::to_string(std::get<getLink>(value).id);
    }
    return withAppierId(ApiEndpoint::get(std::move(address), "", AuthorizationRule::token));
}

} // namespace orvo
