/*
 * Holds one row of the watch history as plain values, together with the table that ties each field
 * to its JSON key. HistoryModel carries a vector of these, the presenter's paging collects them,
 * and the page reads them to fill cards, open the player, share and log.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One watched item of the history, with the position the user reached.
struct HistoryListModel {
    std::int64_t programId = 0;
    std::string programTitle;
    std::string programIcon;
    std::string contentType;
    // Optional, like duration, so that "no value" stays distinct from a position of 0.
    std::optional<std::int64_t> lastDuration;
    // A number used as a flag: 0 draws the card as not bookmarked, anything else as bookmarked.
    std::int64_t isBookmark = 0;
    std::int64_t createAt = 0;
    std::int64_t contentId = 0;
    std::string contentTitle;
    std::string portraitImage;
    std::string landscapeImage;
    std::string contentSummary;
    std::optional<std::int64_t> duration;
    std::int64_t episode = 0;
    std::int64_t season = 0;
    // Handed to the share sheet as it is, even when empty; the sheet's result decides whether a
    // share is logged.
    std::optional<std::string> shareLink;

    // Pairs each key with a member pointer, so renaming a field leaves the JSON key alone. A new
    // field needs its own entry here to be part of the mapping.
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("program_id", &HistoryListModel::programId),
                        kits::json::key("program_title", &HistoryListModel::programTitle),
                        kits::json::key("program_icon", &HistoryListModel::programIcon),
                        kits::json::key("content_type", &HistoryListModel::contentType),
                        kits::json::key("last_duration", &HistoryListModel::lastDuration),
                        kits::json::key("is_bookmark", &HistoryListModel::isBookmark),
                        kits::json::key("create_at", &HistoryListModel::createAt),
                        kits::json::key("content_id", &HistoryListModel::contentId),
                        kits::json::key("content_title", &HistoryListModel::contentTitle),
                        kits::json::key("portrait_image", &HistoryListModel::portraitImage),
                        kits::json::key("landscape_image", &HistoryListModel::landscapeImage),
                        kits::json::key("content_summary", &HistoryListModel::contentSummary),
                        kits::json::key("duration", &HistoryListModel::duration),
                        kits::json::key("episode", &HistoryListModel::episode),
                        kits::json::key("season", &HistoryListModel::season),
                        kits::json::key("share_link", &HistoryListModel::shareLink));

    // Compares every field in order; HistoryModel's own defaulted comparison depends on it for its
    // list.
    bool operator==(const HistoryListModel&) const = default;
};

} // namespace orvo
