#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// A sponsor's sticky message: its text, what a tap opens, and its end on the service's clock
// (seconds since 1970). Every field may be absent.
struct DataSticky {
    std::optional<std::int64_t> id;
    std::optional<std::string> sponsorName;
    std::optional<std::string> dataDescription;
    std::optional<std::string> type;
    std::optional<std::int64_t> contentID;
    std::optional<std::string> webviewURL;
    std::optional<std::string> timeDiff;
    std::optional<std::int64_t> endDate;
    std::optional<std::int64_t> currentDate;

    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &DataSticky::id), kits::json::key("sponsor_name", &DataSticky::sponsorName),
        kits::json::key("description", &DataSticky::dataDescription),
        kits::json::key("type", &DataSticky::type), kits::json::key("content_id", &DataSticky::contentID),
        kits::json::key("webview_url", &DataSticky::webviewURL),
        kits::json::key("time_diff", &DataSticky::timeDiff),
        kits::json::key("end_date", &DataSticky::endDate),
        kits::json::key("current_date", &DataSticky::currentDate));

    bool operator==(const DataSticky&) const = default;
};

} // namespace orvo
