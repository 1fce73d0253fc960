/*
 * Turns a message posted by a web page into the list of short-video feeds it asks for. The body
 * passes through messageObject, which parses the text, then integerMember reads the numbers and
 * videoFeedRequests builds the list. Malformed input ends in an empty result instead of an
 * exception.
 */
#include "App/Routing/VideoFeedMessage.hpp"

#include <boost/json.hpp>

#include <cstdint>
#include <cstdio>

namespace orvo {

namespace {

// A creator id written as text: its decimal value, 0 when it is empty or not a number.
std::int64_t decimalOrZero(const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    std::int64_t value = 0;
    for (char c : text) {
        // The bound keeps the next step inside 64 bits: (INT64_MAX - 9) / 10 is
        // 922337203685477579, and ten times that plus 9 still fits. A sign or space also gives 0,
        // so "42" reads as 42 but "-5" as 0.
        if (c < '0' || c > '9' || value > (INT64_MAX - 9) / 10) {
            return 0;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::optional<std::int64_t> integerMember(const boost::json::object& object, const char* key) {
    const auto* value = object.if_contains(key);
    if (value && value->is_int64()) {
        return value->as_int64();
    }
    // Boost.JSON can hold an integer as unsigned; one above INT64_MAX is refused, as the cast
    // could not keep its value. A number written as 3.0 is a double and does not match.
    if (value && value->is_uint64() && value->as_uint64() <= static_cast<std::uint64_t>(INT64_MAX)) {
        return static_cast<std::int64_t>(value->as_uint64());
    }
    return std::nullopt;
}

std::optional<boost::json::object> messageObject(const platform::WKScriptMessage& message) {
    if (!message.body.is_string()) {
        return std::nullopt;
    }
    boost::system::error_code error;
    // The error_code overload reports bad text through `error` instead of throwing.
    const boost::json::value parsed = boost::json::parse(message.body.as_string(), error);
    if (error) {
        std::printf("having trouble converting it to a dictionary\n");
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        return std::nullopt;
    }
    return parsed.as_object();
}

std::vector<VideoFeedRequest> videoFeedRequests(const platform::WKScriptMessage& message) {
    const auto body = messageObject(message);
    if (!body || body->empty()) {
        return {};
    }
    const auto index = integerMember(*body, "index");
    if (!index) {
        return {};
    }
    std::vector<VideoFeedRequest> requests;
    // The text and integer forms of "user_id" exclude each other, so at most two requests result.
    // For index 2, user_id "17" and query "cats" the list is {17, 2, "user"} then {0, 2, "cats"}.
    const auto* user = body->if_contains("user_id");
    if (user && user->is_string()) {
        requests.push_back({decimalOrZero(std::string(user->as_string())), *index, "user"});
    }
    if (auto userId = integerMember(*body, "user_id")) {
        requests.push_back({*userId, *index, "user"});
    }
    const auto* query = body->if_contains("query");
    if (query && query->is_string()) {
        requests.push_back({0, *index, std::string(query->as_string())});
    }
    for (const auto& request : requests) {
        std::printf("open video feed %lld at %lld\n", static_cast<long long>(request.videoID),
                    static_cast<long long>(request.index));
    }
    return requests;
}

} // namespace orvo
