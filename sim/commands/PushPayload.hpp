#pragma once

#include <boost/json/object.hpp>

#include <optional>
#include <string>

namespace orvo::sim {

// The JSON object in a push payload file; none, with an error text, when the file cannot be read
// or holds something else. `usage` is the error for an empty path.
std::optional<boost::json::object> readPushPayload(const std::string& path, const std::string& usage,
                                                   std::string& error);

// The "deepLink" text a payload carries, if any.
std::optional<std::string> deepLinkOf(const boost::json::object& payload);

} // namespace orvo::sim
