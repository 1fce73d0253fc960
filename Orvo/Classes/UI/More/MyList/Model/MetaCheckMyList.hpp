#pragma once

#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The meta block of a bookmark check.
struct MetaCheckMyList {
    std::optional<std::string> imagePath;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("image_path", &MetaCheckMyList::imagePath));

    bool operator==(const MetaCheckMyList&) const = default;
};

} // namespace orvo
