#pragma once

#include "kits/json/Json.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One playable audio item of the radio site: a live stream or an on-demand episode. The site posts
// lists of these to the radio page; the stream manager plays them. Every field is optional; the
// keys mix the site's forms ("id", camelCase and two snake_case names) and are read as they stand.
struct RadioPlayerEntityModel {
    std::optional<std::string> audioURL;
    std::optional<std::string> imageURL;
    std::optional<std::string> adsURL;
    std::optional<std::int64_t> audioId;
    std::optional<bool> isPlayingFirst;
    std::optional<std::string> author;
    std::optional<std::string> title;
    std::optional<std::string> audioType;
    std::optional<std::string> contentType;
    std::optional<std::int64_t> audioProgramId;
    std::optional<std::string> audioPublisherName;
    std::optional<std::string> genre;
    std::optional<std::string> shareURL;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("audioURL", &RadioPlayerEntityModel::audioURL),
                        kits::json::key("imageURL", &RadioPlayerEntityModel::imageURL),
                        kits::json::key("adsURL", &RadioPlayerEntityModel::adsURL),
                        kits::json::key("id", &RadioPlayerEntityModel::audioId),
                        kits::json::key("isPlayingFirst", &RadioPlayerEntityModel::isPlayingFirst),
                        kits::json::key("author", &RadioPlayerEntityModel::author),
                        kits::json::key("title", &RadioPlayerEntityModel::title),
                        kits::json::key("audioType", &RadioPlayerEntityModel::audioType),
                        kits::json::key("contentType", &RadioPlayerEntityModel::contentType),
                        kits::json::key("audio_program_id", &RadioPlayerEntityModel::audioProgramId),
                        kits::json::key("audio_publisher_name", &RadioPlayerEntityModel::audioPublisherName),
                        kits::json::key("genre", &RadioPlayerEntityModel::genre),
                        kits::json::key("shareURL", &RadioPlayerEntityModel::shareURL));

    // Only a present true marks the item playback starts with.
    bool isFlaggedFirst() const { return isPlayingFirst.value_or(false); }
    // The exact text "radio" marks a live stream for ending and stepping.
    bool isLiveRadio() const { return audioType == std::optional<std::string>("radio"); }
    // The players show an item as live when it is "radio" or says nothing.
    bool isShownLive() const { return !audioType || *audioType == "radio"; }

    bool operator==(const RadioPlayerEntityModel&) const = default;
};

} // namespace orvo
