#pragma once

#include "platform/web/WKScriptMessage.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// One short-video feed a web page asks for: the feed of a creator ("user") or of a search query.
struct VideoFeedRequest {
    std::int64_t videoID = 0;
    std::int64_t index = 0;
    std::string videoType;
    bool operator==(const VideoFeedRequest&) const = default;
};

// The feeds an "openVideoUser"/"openVideoSearch" message asks for: its body is a string holding a
// JSON object with an integer "index" and "user_id" (decimal text, 0 when not a number, or an
// integer) and/or "query"; each key of the right type adds one feed, in that order. A body that is
// not JSON text logs "having trouble converting it to a dictionary"; any other shape asks for none.
std::vector<VideoFeedRequest> videoFeedRequests(const platform::WKScriptMessage& message);

// A JSON object posted as a string body: nothing when the body is not a string, not JSON (logged as
// above) or not an object.
std::optional<boost::json::object> messageObject(const platform::WKScriptMessage& message);

// An integer member of `object`, nothing when it is missing or not an integer.
std::optional<std::int64_t> integerMember(const boost::json::object& object, const char* key);

} // namespace orvo
