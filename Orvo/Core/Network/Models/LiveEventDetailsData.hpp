#pragma once

#include <optional>
#include <string>

namespace orvo {

// A live event's detail record. Holds the fields the video-quality reports read so far.
struct LiveEventDetailsData {
    std::optional<std::string> assetsName;

    bool operator==(const LiveEventDetailsData&) const = default;
};

} // namespace orvo
