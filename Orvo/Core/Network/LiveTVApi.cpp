#include "Core/Network/LiveTVApi.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"

#include <string>

namespace orvo {

ApiEndpoint LiveTVApi::endpoint() const {
    // The channel is one encoded query value: it cannot add parameters.
    const auto device = QueryItem::credential("appierid", deviceIdentifier());
    std::string address;
    if (const auto* link = std::get_if<getTvLink>(&value)) {
        address =
            appendingQueryItems(restBaseV1() + "/live-event/" + std::to_string(link->id) + "/url", {device});
    } else {
        const auto& schedule = std::get<newSchedule>(value);
        address = appendingQueryItems(restBaseV2() + "/epg", {{"channel", schedule.channel}, device});
    }
    return ApiEndpoint::get(std::move(address), "", AuthorizationRule::token);
}

} // namespace orvo
