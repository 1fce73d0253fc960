/*
 * Groups a programme's listed items into three separate lists that share one element type, next to
 * the programme's id, title and icon, and names the JSON key for each part.
 */
#pragma once

#include "Classes/UI/More/MyList/Model/ContentMyListByProgram.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// One programme and its bookmarked items by kind.
struct DataMyListByProgram {
    std::optional<std::int64_t> programID;
    std::optional<std::string> programTitle;
    std::optional<std::string> programIcon;
    // A missing list and an empty one are distinct states, here and in the two lists below, so
    // test before reading a size. With three episodes, an empty `extra` and no `clip`, the total
    // is 3.
    std::optional<std::vector<ContentMyListByProgram>> episode;
    std::optional<std::vector<ContentMyListByProgram>> extra;
    std::optional<std::vector<ContentMyListByProgram>> clip;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("program_id", &DataMyListByProgram::programID),
                        kits::json::key("program_title", &DataMyListByProgram::programTitle),
                        kits::json::key("program_icon", &DataMyListByProgram::programIcon),
                        kits::json::key("episode", &DataMyListByProgram::episode),
                        kits::json::key("extra", &DataMyListByProgram::extra),
                        kits::json::key("clip", &DataMyListByProgram::clip));

    // Lists compare item by item in order, so the same items in another order count as a change.
    bool operator==(const DataMyListByProgram&) const = default;
};

} // namespace orvo
