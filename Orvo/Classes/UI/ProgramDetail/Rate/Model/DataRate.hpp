#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One rating of a content item: "LIKE", "DISLIKE" or "INDIFFERENT" in `status`.
struct DataRate {
    std::optional<std::int64_t> contentID;
    std::optional<std::string> contentType;
    std::optional<std::string> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("content_id", &DataRate::contentID),
                                                     kits::json::key("content_type", &DataRate::contentType),
                                                     kits::json::key("status", &DataRate::status));

    bool operator==(const DataRate&) const = default;
};

} // namespace orvo
