#pragma once

#include <optional>
#include <string>

namespace orvo {

// One extra video-quality tag that the service gives with a stream link.
struct ConvivaParams {
    std::optional<std::string> key;
    std::optional<std::string> value;

    bool operator==(const ConvivaParams&) const = default;
};

} // namespace orvo
