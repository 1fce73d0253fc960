/*
 * Carries one row of the continue-watching list between the JSON answer, the presenter's paging
 * and the card on screen. Optional members keep "not sent" apart from zero or empty text, and code
 * that reads them has to handle the missing case.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One item the user started and did not finish.
struct ItemContinueWatchPageModel {
    std::int64_t programId = 0;
    std::string programTitle;
    std::string programIcon;
    std::string contentType;
    // May be absent, as may duration; the remove event passes both through decimalOrZero instead
    // of reading them directly.
    std::optional<std::int64_t> lastDuration;
    std::int64_t createAt = 0;
    // Together with contentType this identifies the row when a removal is confirmed; the row index
    // is only a hint by then.
    std::int64_t contentId = 0;
    std::string contentTitle;
    std::optional<std::string> portraitImage;
    std::optional<std::string> landscapeImage;
    std::string contentSummary;
    std::optional<std::int64_t> duration;
    std::int64_t season = 0;
    std::int64_t episode = 0;
    std::optional<std::string> shareLink;
    std::optional<std::string> genre;

    // Ties each JSON name to its member. A new member needs an entry here as well, or the mapping
    // does not know about it.
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("program_id", &ItemContinueWatchPageModel::programId),
                        kits::json::key("program_title", &ItemContinueWatchPageModel::programTitle),
                        kits::json::key("program_icon", &ItemContinueWatchPageModel::programIcon),
                        kits::json::key("content_type", &ItemContinueWatchPageModel::contentType),
                        kits::json::key("last_duration", &ItemContinueWatchPageModel::lastDuration),
                        kits::json::key("create_at", &ItemContinueWatchPageModel::createAt),
                        kits::json::key("content_id", &ItemContinueWatchPageModel::contentId),
                        kits::json::key("content_title", &ItemContinueWatchPageModel::contentTitle),
                        kits::json::key("portrait_image", &ItemContinueWatchPageModel::portraitImage),
                        kits::json::key("landscape_image", &ItemContinueWatchPageModel::landscapeImage),
                        kits::json::key("content_summary", &ItemContinueWatchPageModel::contentSummary),
                        kits::json::key("duration", &ItemContinueWatchPageModel::duration),
                        kits::json::key("season", &ItemContinueWatchPageModel::season),
                        kits::json::key("episode", &ItemContinueWatchPageModel::episode),
                        kits::json::key("share_link", &ItemContinueWatchPageModel::shareLink),
                        kits::json::key("genre", &ItemContinueWatchPageModel::genre));

    // Compares every member, so the same content with a different lastDuration counts as unequal.
    // To find an item again, match contentId and contentType instead.
    bool operator==(const ItemContinueWatchPageModel&) const = default;
};

} // namespace orvo
