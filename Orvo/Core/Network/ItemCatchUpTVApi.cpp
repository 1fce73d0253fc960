#include "Core/Network/ItemCatchUpTVApi.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"

#include <string>

namespace orvo {

ApiEndpoint ItemCatchUpTVApi::endpoint() const {
    // The date and channel are each one encoded query value: they cannot add parameters.
    const auto device = QueryItem::credential("appierid", deviceIdentifier());
    std::string address;
    if (const auto* c = std::get_if<schedule>(&value)) {
        address =
            appendingQueryItems(restBaseV1() + "/epg", {{"date", c->date}, {"channel", c->channel}, device});
    } else {
        const auto& link = std::get<getLink>(value);
        address = appendingQueryItems(restBaseV1() + "/epg/" + std::to_string(link.id), {device});
    }
    return ApiEndpoint::get(std::move(address), "", AuthorizationRule::token);
}

} // namespace orvo
