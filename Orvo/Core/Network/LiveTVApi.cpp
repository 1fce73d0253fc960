#include "Core/Network/LiveTVApi.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"

#include <string>

namespace orvo {

namespace {

// Every value is one encoded query value: a date or channel text cannot add parameters.
struct LiveTVAddress {
    std::string operator()(const LiveTVApi::schedule& c) const {
        return appendingQueryItems(restBaseV1() + "/epg",
                                   {{"date", c.date}, {"channel", c.channel}, device()});
    }
    std::string operator()(const LiveTVApi::getTvLink& c) const {
        return appendingQueryItems(restBaseV1() + "/live-event/" + std::to_string(c.id) + "/url", {device()});
    }
    std::string operator()(const LiveTVApi::listLiveEvent& c) const {
        return appendingQueryItems(restBaseV2() + "/live-event",
                                   {{"type", "non on air"}, {"page", c.page}, {"length", c.length}});
    }
    std::string operator()(const LiveTVApi::sendChat& c) const {
        return restBaseV1() + "/chat/" + std::to_string(c.channelId);
    }
    std::string operator()(const LiveTVApi::newSchedule& c) const {
        return appendingQueryItems(restBaseV2() + "/epg", {{"channel", c.channel}, device()});
    }

    static QueryItem device() { return QueryItem::credential("appierid", deviceIdentifier()); }
};

} // namespace

ApiEndpoint LiveTVApi::endpoint() const {
    std::string address = std::visit(LiveTVAddress{}, value);
    if (const auto* chat = std::get_if<sendChat>(&value)) {
        return ApiEndpoint::post(std::move(address), "", AuthorizationRule::token,
                                 {{"msg", chat->msg}, {"avatar", chat->avatar}, {"user", chat->user}});
    }
    return ApiEndpoint::get(std::move(address), "", AuthorizationRule::token);
}

} // namespace orvo
