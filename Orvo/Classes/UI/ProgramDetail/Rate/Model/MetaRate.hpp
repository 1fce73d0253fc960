#pragma once

#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The meta block of the rating answers.
struct MetaRate {
    std::optional<std::string> imagePath;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("image_path", &MetaRate::imagePath));

    bool operator==(const MetaRate&) const = default;
};

} // namespace orvo
