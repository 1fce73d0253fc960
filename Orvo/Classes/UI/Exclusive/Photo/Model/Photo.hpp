#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One image of a photo card: a path below the answer's image path and a width.
struct Photo {
    std::optional<std::int64_t> id;
    std::optional<std::string> image;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &Photo::id), kits::json::key("image", &Photo::image));

    bool operator==(const Photo&) const = default;
};

} // namespace orvo
