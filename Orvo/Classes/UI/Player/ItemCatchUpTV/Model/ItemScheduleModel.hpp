#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One programme of a channel's day, in the order the service sends them. Its start ("s") is a time
// of day whose first two characters are the hour.
struct ItemScheduleModel {
    std::int64_t id = 0;
    std::string start;
    std::string end;
    std::string title;
    std::optional<std::string> shareLink;

    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &ItemScheduleModel::id), kits::json::key("s", &ItemScheduleModel::start),
        kits::json::key("e", &ItemScheduleModel::end), kits::json::key("title", &ItemScheduleModel::title),
        kits::json::key("share_link", &ItemScheduleModel::shareLink));

    bool operator==(const ItemScheduleModel&) const = default;
};

} // namespace orvo
