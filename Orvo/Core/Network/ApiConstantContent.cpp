// Live chat, sticky ads, live events and the programme catalogue: episodes, extras, clips, photos,
// programme detail, ratings, genres.
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/AppierIdQuery.hpp"
#include "Core/Network/PagingParameters.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Network/FixedAddresses.hpp"

#include <string>

namespace orvo {

namespace {

using enum AuthorizationRule;
using kits::http::Parameters;
using kits::http::ParameterValue;

} // namespace

// The first literal is wrapped in std::string because two C strings cannot be added. The
// parentheses keep the choice together, as + binds tighter than ?:. The result ends in "sign" or
// "status".
ApiEndpoint ApiConstant::agreementLiveChat::endpoint() const {
    return ApiEndpoint::get(restBaseV1(), std::string("/agreement/live-chat/") + (isSign ? "sign" : "status"),
                            token);
}

ApiEndpoint ApiConstant::stickyMessage::endpoint() const {
    return ApiEndpoint::get(restBaseV1(), "sticky-message/" + std::to_string(id), token);
}

ApiEndpoint ApiConstant::stickyTracker::endpoint() const {
    // These six values travel as one nested map of texts under "event-value", not as items of the
    // body itself.
    const ParameterValue::TextMap eventValue{
        {"sponsor_id:", sponsorID},
        {"channel_id", channelID},
        {"channel_type", channelType},
        {"clicked_type", clickedType},
        {"type", type},
        {"platform", platform},
    };
    // The tracker has a full address of its own, so the path is empty, and the request goes out
    // under the none rule.
    return ApiEndpoint::post(stickyTrackerAddress(), "", none,
                             Parameters{{"event-type", eventType},
                                        {"event-name", eventName},
                                        {"device-id", deviceID},
                                        {"user-id", userID},
                                        {"content-id", contentID},
                                        {"event-value", eventValue}});
}

// The id is joined into the address and the path stays empty: id 42 gives the base followed by
// "/live-event/42/url".
ApiEndpoint ApiConstant::getTvLink::endpoint() const {
    return ApiEndpoint::get(restBaseV1() + "/live-event/" + std::to_string(id) + "/url", "", token);
}

// The finished endpoint is handed to withAppierId, as in the other two event lists, so the paging
// and type items are in place before that call.
ApiEndpoint ApiConstant::listLiveEvent::endpoint() const {
    Parameters query = paging(page, length);
    // A fixed filter that the caller cannot change; the upcoming and missed lists send no such
    // item.
    query.emplace("type", "non on air");
    return withAppierId(ApiEndpoint::get(restBaseV1(), "/now-playing-event", token, std::move(query)));
}

ApiEndpoint ApiConstant::listUpcomingEvent::endpoint() const {
    Parameters query = paging(page, length);
    return withAppierId(ApiEndpoint::get(restBaseV1(), "/upcoming-event", token, std::move(query)));
}

// Built like listUpcomingEvent; the path alone decides which events come back.
ApiEndpoint ApiConstant::listMissedEvent::endpoint() const {
    Parameters query = paging(page, length);
    return withAppierId(ApiEndpoint::get(restBaseV1(), "/past-event", token, std::move(query)));
}

// Uses the V2 base, unlike the event lists above, and is not passed through withAppierId.
ApiEndpoint ApiConstant::linkMissedEvent::endpoint() const {
    return ApiEndpoint::get(restBaseV2(), "/missed-event/" + std::to_string(id) + "/url", token);
}

// The id is part of the path, so the endpoint has no parameters of its own before withAppierId
// gets it: id 42 gives "/episode/42".
ApiEndpoint ApiConstant::getEpisode::endpoint() const {
    return withAppierId(ApiEndpoint::get(restBaseV1(), "/episode/" + std::to_string(id), token));
}

// Programme 12, season 2 gives "/program/12/episode" with the season beside the paging items.
// Unlike getEpisode and getEpisodeLink, the list does not pass through withAppierId.
ApiEndpoint ApiConstant::getEpisodeList::endpoint() const {
    Parameters query = paging(page, length);
    // Sent whatever its value, so the default season 0 also reaches the server as 0.
    query.emplace("season", season);
    return ApiEndpoint::get(restBaseV1(), "/program/" + std::to_string(programID) + "/episode", token,
                            std::move(query));
}

// Adds "/url" to the path of getEpisode, so the episode and its link are two separate requests.
ApiEndpoint ApiConstant::getEpisodeLink::endpoint() const {
    return withAppierId(ApiEndpoint::get(restBaseV1(), "/episode/" + std::to_string(id) + "/url", token));
}

ApiEndpoint ApiConstant::getExtras::endpoint() const {
    return withAppierId(ApiEndpoint::get(restBaseV1(), "/extra/" + std::to_string(id), token));
}

// The id is the programme's, not an extra's, and the query holds paging alone.
ApiEndpoint ApiConstant::getExtrasList::endpoint() const {
    return ApiEndpoint::get(restBaseV1(), "program/" + std::to_string(programID) + "/extra", token,
                            paging(page, length));
}

ApiEndpoint ApiConstant::getExtrasLink::endpoint() const {
    return withAppierId(ApiEndpoint::get(restBaseV1(), "extra/" + std::to_string(id) + "/url", token));
}

ApiEndpoint ApiConstant::getClip::endpoint() const {
    return withAppierId(ApiEndpoint::get(restBaseV1(), "clip/" + std::to_string(id), token));
}

// Same shape as getExtrasList, with the programme in the path and no withAppierId.
ApiEndpoint ApiConstant::getClipList::endpoint() const {
    return ApiEndpoint::get(restBaseV1(), "program/" + std::to_string(programID) + "/clip", token,
                            paging(page, length));
}

ApiEndpoint ApiConstant::getClipLink::endpoint() const {
    return withAppierId(ApiEndpoint::get(restBaseV1(), "clip/" + std::to_string(id) + "/url", token));
}

// Follows the extras and clip lists: programme in the path, paging in the query.
ApiEndpoint ApiConstant::getPhoto::endpoint() const {
    return ApiEndpoint::get(restBaseV1(), "program/" + std::to_string(programID) + "/photo", token,
                            paging(page, length));
}

ApiEndpoint ApiConstant::programDetail::endpoint() const {
    return ApiEndpoint::get(restBaseV1(), "program/" + std::to_string(programID) + "/detail", token);
}

// Shares "/like" with rate: the GET asks for the rating and the POST below sends one. The id goes
// together with its type in both.
ApiEndpoint ApiConstant::getRate::endpoint() const {
    return ApiEndpoint::get(restBaseV1(), "/like", token, Parameters{{"id", id}, {"type", type}});
}

// The status is what sets this body apart from the query of getRate; base, path and rule are the
// same.
ApiEndpoint ApiConstant::rate::endpoint() const {
    return ApiEndpoint::post(restBaseV1(), "/like", token,
                             Parameters{{"id", id}, {"type", type}, {"status", status}});
}

ApiEndpoint ApiConstant::adsDuration::endpoint() const {
    return ApiEndpoint::get(restBaseV1(), "/get-ads-duration", token);
}

// Both items are fixed. "infos" is a single text with commas in it, not a list value.
ApiEndpoint ApiConstant::genre::endpoint() const {
    return ApiEndpoint::get(restBaseV1(), "/genre", token,
                            Parameters{{"infos", "id,name,image"}, {"status", "active"}});
}

// Takes no paging, unlike the three event lists on the V1 base, and does not pass through
// withAppierId.
ApiEndpoint ApiConstant::listAllContentLiveEventV3::endpoint() const {
    return ApiEndpoint::get(restBaseV3(), "/live-event", token);
}

} // namespace orvo
