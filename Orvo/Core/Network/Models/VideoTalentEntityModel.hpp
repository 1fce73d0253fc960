#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// The creator of a short video.
struct Author {
    std::string displayName;
    std::int64_t userID = 0;

    bool operator==(const Author&) const = default;
};

// The competition a short video was entered in.
struct Competition {
    std::string title;
    std::optional<std::string> competitionCategory;
    std::optional<std::string> genre;

    bool operator==(const Competition&) const = default;
};

// One short video. Holds the fields the video-quality reports read so far.
struct VideoTalentEntityModel {
    std::int64_t id = 0;
    std::string title;
    std::string url;
    Author author;
    Competition competition;

    bool operator==(const VideoTalentEntityModel&) const = default;
};

} // namespace orvo
