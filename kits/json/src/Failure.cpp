/*
 * Records why a decode failed and where. The failing calls store a message and return false, so a
 * caller can return their result directly; enclosing levels then add their key or index on the way
 * out, and the segments are joined into a path at the end.
 */
#include "kits/json/detail/Failure.hpp"

#include <utility>

namespace kits::json::detail {

bool Failure::fail(std::string message) {
    message_ = std::move(message);
    // Segments left from an earlier failure would end up in this one's path, so the message must
    // be set before any segment is entered.
    innermostFirst_.clear();
    return false;
}

bool Failure::typeMismatch(std::string_view expected, const boost::json::value& got) {
    std::string message = "expected ";
    message.append(expected).append(", got ").append(kindName(got));
    return fail(std::move(message));
}

bool Failure::missingKey() {
    return fail("required key is missing");
}

void Failure::enterKey(std::string_view key) {
    innermostFirst_.push_back({std::string(key), 0, false});
}

void Failure::enterIndex(std::size_t index) {
    innermostFirst_.push_back({{}, index, true});
}

// Walks the segments backwards, outermost first: entering key id, index 2, then key items gives
// items[2].id.
DecodeError Failure::error() const {
    std::string path;
    for (auto segment = innermostFirst_.rbegin(); segment != innermostFirst_.rend(); ++segment) {
        if (segment->isIndex) {
            path.append("[").append(std::to_string(segment->index)).append("]");
        } else {
            if (!path.empty()) {
                path.push_back('.');
            }
            path.append(segment->key);
        }
    }
    return {std::move(path), message_};
}

std::string_view kindName(const boost::json::value& value) {
    switch (value.kind()) {
    case boost::json::kind::null:
        return "null";
    case boost::json::kind::bool_:
        return "boolean";
    case boost::json::kind::int64:
    case boost::json::kind::uint64:
    case boost::json::kind::double_:
        return "number";
    case boost::json::kind::string:
        return "string";
    case boost::json::kind::array:
        return "array";
    case boost::json::kind::object:
        return "object";
    }
    return "value";
}

} // namespace kits::json::detail
