#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// A radio stream or audio item as the radio player plays it. Holds the fields the video-quality
// reports read so far.
struct RadioPlayerEntityModel {
    std::optional<std::string> audioURL;
    std::optional<std::string> author;
    std::optional<std::string> title;
    std::optional<std::string> audioType;
    std::optional<std::string> contentType;
    std::optional<std::string> audioPublisherName;
    std::optional<std::string> genre;
    std::optional<std::int64_t> audioId;
    std::optional<std::int64_t> audioProgramId;

    bool operator==(const RadioPlayerEntityModel&) const = default;
};

} // namespace orvo
