#pragma once

#include "Classes/UI/Exclusive/Photo/Model/Photo.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// One photo card: a programme's set of photos. `maxHeight` is never read from or written to JSON:
// the screen that lists the cards sets it to the tallest measured photo.
struct DataPhoto {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> programID;
    std::optional<std::string> programTitle;
    std::optional<std::string> programIconImage;
    std::optional<std::int64_t> releaseDate;
    std::optional<std::string> title;
    std::optional<std::string> summary;
    std::optional<std::vector<Photo>> photos;
    double maxHeight = 0;

    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &DataPhoto::id), kits::json::key("program_id", &DataPhoto::programID),
        kits::json::key("program_title", &DataPhoto::programTitle),
        kits::json::key("program_icon_image", &DataPhoto::programIconImage),
        kits::json::key("release_date", &DataPhoto::releaseDate), kits::json::key("title", &DataPhoto::title),
        kits::json::key("summary", &DataPhoto::summary), kits::json::key("photos", &DataPhoto::photos));

    bool operator==(const DataPhoto&) const = default;
};

} // namespace orvo
