/*
 * Forms the address of the held case with a visitor, then chooses the method. The chat line
 * becomes a POST with its text as parameters, while the other cases become GETs, some of them
 * passed through withAppierId. The path argument stays empty throughout, since the address already
 * holds the path.
 */
#include "Core/Network/LiveTVApi.hpp"

#include "Core/Network/AppierIdQuery.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"

#include <string>

namespace orvo {

namespace {

// Every value is one encoded query value: a date or channel text cannot add parameters.
struct LiveTVAddress {
    std::string operator()(const LiveTVApi::schedule& c) const {
        return appendingQueryItems(restBaseV1() + "/epg", {{"date", c.date}, {"channel", c.channel}});
    }
    std::string operator()(const LiveTVApi::getTvLink& c) const {
        return restBaseV1() + "/live-event/" + std::to_string(c.id) + "/url";
    }
    std::string operator()(const LiveTVApi::listLiveEvent& c) const {
        // The type is given with plain blanks; appendingQueryItems encodes them, so encoding it
        // here first would encode it twice.
        return appendingQueryItems(restBaseV2() + "/live-event",
                                   {{"type", "non on air"}, {"page", c.page}, {"length", c.length}});
    }
    std::string operator()(const LiveTVApi::sendChat& c) const {
        return restBaseV1() + "/chat/" + std::to_string(c.channelId);
    }
    std::string operator()(const LiveTVApi::newSchedule& c) const {
        return appendingQueryItems(restBaseV2() + "/epg", {{"channel", c.channel}});
    }
};

// The schedules and the channel's stream carry the device id.
bool liveTVCarriesAppierId(const LiveTVApi::Case& value) {
    // A new case is left out by default and the compiler does not point it out, so one that needs
    // the id must be added here.
    return std::holds_alternative<LiveTVApi::schedule>(value) ||
           std::holds_alternative<LiveTVApi::getTvLink>(value) ||
           std::holds_alternative<LiveTVApi::newSchedule>(value);
}

} // namespace

ApiEndpoint LiveTVApi::endpoint() const {
    std::string address = std::visit(LiveTVAddress{}, value);
    // sendChat must return before the GET below is built, because its address is moved into the
    // POST.
    if (const auto* chat = std::get_if<sendChat>(&value)) {
        return ApiEndpoint::post(std::move(address), "", AuthorizationRule::token,
                                 {{"msg", chat->msg}, {"avatar", chat->avatar}, {"user", chat->user}});
    }
    ApiEndpoint call = ApiEndpoint::get(std::move(address), "", AuthorizationRule::token);
    return liveTVCarriesAppierId(value) ? withAppierId(std::move(call)) : call;
}

} // namespace orvo
