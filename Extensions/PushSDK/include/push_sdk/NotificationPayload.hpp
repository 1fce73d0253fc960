#pragma once

#include <boost/json/object.hpp>

#include <optional>
#include <string>

namespace push_sdk {

// The most a payload may hold (a remote notification's limit is 4 KiB; room is left for rewrites).
inline constexpr std::size_t kMaxPayloadBytes = 64 * 1024;

// A payload as the system hands it over: one JSON object, strictly decoded; nothing when it is
// not one or is too large.
std::optional<boost::json::object> parsePayload(const std::string& text);

} // namespace push_sdk
