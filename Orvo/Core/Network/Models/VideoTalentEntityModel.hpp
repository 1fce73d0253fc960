#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The creator of a short video.
struct Author {
    std::string displayName;
    bool following = false;
    std::string thumbnail;
    std::int64_t userID = 0;
    std::string profileURL;

    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("display_name", &Author::displayName),
        kits::json::key("following", &Author::following), kits::json::key("thumbnail", &Author::thumbnail),
        kits::json::key("user_id", &Author::userID), kits::json::key("profile_url", &Author::profileURL));

    bool operator==(const Author&) const = default;
};

// The competition a short video was entered in.
struct Competition {
    std::int64_t competitionID = 0;
    std::string title;
    std::optional<std::string> competitionCategory;
    std::optional<std::string> genre;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("competition_id", &Competition::competitionID),
                        kits::json::key("title", &Competition::title),
                        kits::json::key("competition_category_name", &Competition::competitionCategory),
                        kits::json::key("genre", &Competition::genre));

    bool operator==(const Competition&) const = default;
};

// The song of a challenge; every field may be missing.
struct Song {
    std::optional<std::int64_t> songID;
    std::optional<std::string> singer;
    std::optional<std::string> title;
    std::optional<std::string> thumbnail;

    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("song_id", &Song::songID), kits::json::key("singer", &Song::singer),
        kits::json::key("title", &Song::title), kits::json::key("thumbnail", &Song::thumbnail));

    bool operator==(const Song&) const = default;
};

// The challenge a short video answers; every field may be missing.
struct Challenge {
    std::optional<std::int64_t> challengeID;
    std::optional<std::string> title;
    std::optional<Song> song;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("challenge_id", &Challenge::challengeID),
                                                     kits::json::key("title", &Challenge::title),
                                                     kits::json::key("song", &Challenge::song));

    bool operator==(const Challenge&) const = default;
};

// A video's place in its competition's pinned list.
struct Pin {
    bool isPinned = false;
    std::string notes;
    std::int64_t sort = 0;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("is_pinned", &Pin::isPinned), kits::json::key("notes", &Pin::notes),
                        kits::json::key("sort", &Pin::sort));

    bool operator==(const Pin&) const = default;
};

// One short video, as every short-video list, the feed and its cell hold it. The counts travel as
// text; a number under one of them fails the answer.
struct VideoTalentEntityModel {
    Author author;
    Competition competition;
    std::string thumbnail;
    std::string title;
    std::string url;
    std::int64_t videoID = 0;
    std::string views;
    std::string comments;
    std::string likes;
    bool isLikes = false;
    std::int64_t id = 0;
    std::string shareLink;
    bool voteAvailable = false;
    // Seconds of playback before the cell opens its vote button.
    std::int64_t voteAvailableAfter = 0;
    std::optional<Challenge> challenge;
    std::optional<Pin> pin;

    using M = VideoTalentEntityModel;
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("author", &M::author), kits::json::key("competition", &M::competition),
        kits::json::key("thumbnail", &M::thumbnail), kits::json::key("title", &M::title),
        kits::json::key("url", &M::url), kits::json::key("video_id", &M::videoID),
        kits::json::key("is_liked", &M::isLikes), kits::json::key("comments", &M::comments),
        kits::json::key("likes", &M::likes), kits::json::key("views", &M::views),
        kits::json::key("id", &M::id), kits::json::key("share_link", &M::shareLink),
        kits::json::key("vote_available", &M::voteAvailable),
        kits::json::key("vote_available_after", &M::voteAvailableAfter),
        kits::json::key("challenge", &M::challenge), kits::json::key("pin", &M::pin));

    bool operator==(const VideoTalentEntityModel&) const = default;
};

} // namespace orvo
