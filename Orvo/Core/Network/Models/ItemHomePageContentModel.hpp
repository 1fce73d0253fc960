/*
 * Carries one home lineup item as a wide record in which any field may be absent, so one type can
 * serve items of different content types. The key table at the end links each JSON key to its
 * member, and HomePageContentModel decodes a list of these as its data. Nothing here checks that
 * the fields fit together, so a reader has to test each one it uses.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One item of a home lineup as the home-page content requests answer it. Every key is optional.
struct ItemHomePageContentModel {
    std::optional<std::int64_t> homepageId;
    std::optional<std::int64_t> contentId;
    std::optional<std::string> contentType;
    std::optional<std::int64_t> sorting;
    std::optional<std::string> programTitle;
    std::optional<std::int64_t> programId;
    std::optional<std::string> genre;
    std::optional<std::string> contentTitle;
    std::optional<std::string> potraitImage; // the portrait image path (the field is spelled so)
    std::optional<std::string> squareImage;
    std::optional<std::string> landscapeImage;
    // Held as text, whereas releaseDateQuiz and currentDate below are numbers, so the two kinds
    // cannot be compared without a conversion.
    std::optional<std::string> releaseDate;
    std::optional<std::string> iconImage;
    std::optional<std::string> summary;
    std::optional<std::int64_t> duration;
    std::optional<std::int64_t> season;
    std::optional<std::int64_t> episode;
    std::optional<std::string> link;
    std::optional<std::string> url;
    std::optional<std::string> channelCode;
    // Read as text rather than as a boolean, like isPremium in DataLink; a JSON true does not
    // decode here.
    std::optional<std::string> isDrm;
    std::optional<std::string> chat;
    std::optional<std::string> startDate;
    // Absent and 0 are separate states here; reading it with value_or(0) would merge them.
    std::optional<std::int64_t> mandatoryLogin;
    std::optional<std::string> displayType;
    std::optional<std::string> terms;
    std::optional<std::int64_t> releaseDateQuiz;
    std::optional<std::int64_t> currentDate;
    std::optional<std::string> label;
    // This and catchup_date keep the JSON spelling as member names, unlike the camel-case fields
    // above.
    std::optional<std::string> action_type;
    std::optional<std::string> catchup_date;
    std::optional<std::string> channel;

    using M = ItemHomePageContentModel;
    // The key is spelled portrait_image though the member is potraitImage. Renaming a member means
    // changing its pointer in this table, while changing a key string alters what is read from the
    // answer.
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("homepage_id", &M::homepageId), kits::json::key("content_id", &M::contentId),
        kits::json::key("content_type", &M::contentType), kits::json::key("sorting", &M::sorting),
        kits::json::key("program_title", &M::programTitle), kits::json::key("program_id", &M::programId),
        kits::json::key("genre", &M::genre), kits::json::key("content_title", &M::contentTitle),
        kits::json::key("portrait_image", &M::potraitImage), kits::json::key("square_image", &M::squareImage),
        kits::json::key("landscape_image", &M::landscapeImage),
        kits::json::key("release_date", &M::releaseDate), kits::json::key("icon_image", &M::iconImage),
        kits::json::key("summary", &M::summary), kits::json::key("duration", &M::duration),
        kits::json::key("season", &M::season), kits::json::key("episode", &M::episode),
        kits::json::key("link", &M::link), kits::json::key("url", &M::url),
        kits::json::key("channel_code", &M::channelCode), kits::json::key("is_drm", &M::isDrm),
        kits::json::key("chat", &M::chat), kits::json::key("start_date", &M::startDate),
        kits::json::key("mandatory_login", &M::mandatoryLogin),
        kits::json::key("display_type", &M::displayType), kits::json::key("terms", &M::terms),
        kits::json::key("release_date_quiz", &M::releaseDateQuiz),
        kits::json::key("current_date", &M::currentDate), kits::json::key("label", &M::label),
        kits::json::key("action_type", &M::action_type), kits::json::key("catchup_date", &M::catchup_date),
        kits::json::key("channel", &M::channel));

    bool operator==(const ItemHomePageContentModel&) const = default;
};

} // namespace orvo
