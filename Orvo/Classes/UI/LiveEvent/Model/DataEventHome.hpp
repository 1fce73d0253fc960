/*
 * Decodes and encodes one live event by pairing each JSON key with a member in jsonKeys. Both the
 * home answer and the tab lists hold vectors of this record, so a change to a key or a default
 * here reaches both. Once decoded, a missing key can't be told from a 0 or an empty text that was
 * sent.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One live event of a list. Every key is lenient: missing or null gives 0 or empty text, while a
// value of another type fails the record; encoding writes every key, "url" included.
struct DataEventHome {
    std::int64_t contentID = 0;
    std::string contentType;
    std::string portraitImage;
    std::string landscapeImage;
    std::string contentTitle;
    std::string url;
    std::string channelCode;
    // Text, not a flag: a JSON true or false here fails the record.
    std::string isDRM;
    std::string chat;
    // The service's clock when it answered, and the broadcast's start on that clock (seconds).
    std::int64_t currentDate = 0;
    std::int64_t releaseDateQuiz = 0;
    std::int64_t releaseDate = 0;
    // The countdown's seconds are liveAt less currentDate: 1090 less 1000 gives 90. With a missing
    // live_at and a positive currentDate the difference is negative, which LiveEventCountdown
    // shows as playing.
    std::int64_t liveAt = 0;
    std::int64_t startDate = 0;
    std::int64_t sortingMissedEvent = 0;
    std::string shareLink;
    std::string tabName;
    std::string programName;
    std::string assetsName;
    std::int64_t duration = 0;
    std::string liveLabel;

    // Key and member names differ in places: "content_name" fills contentTitle and "id" fills
    // contentID.
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &DataEventHome::contentID).orDefault(),
        kits::json::key("content_type", &DataEventHome::contentType).orDefault(),
        kits::json::key("portrait_image", &DataEventHome::portraitImage).orDefault(),
        kits::json::key("landscape_image", &DataEventHome::landscapeImage).orDefault(),
        kits::json::key("content_name", &DataEventHome::contentTitle).orDefault(),
        kits::json::key("url", &DataEventHome::url).orDefault(),
        kits::json::key("channel_code", &DataEventHome::channelCode).orDefault(),
        kits::json::key("is_drm", &DataEventHome::isDRM).orDefault(),
        kits::json::key("chat", &DataEventHome::chat).orDefault(),
        kits::json::key("current_date", &DataEventHome::currentDate).orDefault(),
        kits::json::key("release_date_quiz", &DataEventHome::releaseDateQuiz).orDefault(),
        kits::json::key("release_date", &DataEventHome::releaseDate).orDefault(),
        kits::json::key("live_at", &DataEventHome::liveAt).orDefault(),
        kits::json::key("start_date", &DataEventHome::startDate).orDefault(),
        kits::json::key("sorting_missed_event", &DataEventHome::sortingMissedEvent).orDefault(),
        kits::json::key("share_link", &DataEventHome::shareLink).orDefault(),
        kits::json::key("tab_name", &DataEventHome::tabName).orDefault(),
        kits::json::key("program_name", &DataEventHome::programName).orDefault(),
        kits::json::key("assets_name", &DataEventHome::assetsName).orDefault(),
        kits::json::key("duration", &DataEventHome::duration).orDefault(),
        kits::json::key("live_label", &DataEventHome::liveLabel).orDefault());

    // Compares currentDate too, so the same event taken from two answers, at 1000 and at 1005, is
    // unequal.
    bool operator==(const DataEventHome&) const = default;
};

} // namespace orvo
