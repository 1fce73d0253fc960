#pragma once

#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One extra video-quality tag that the service gives with a stream link.
struct ConvivaParams {
    std::optional<std::string> key;
    std::optional<std::string> value;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("key", &ConvivaParams::key),
                                                     kits::json::key("value", &ConvivaParams::value));

    bool operator==(const ConvivaParams&) const = default;
};

} // namespace orvo
