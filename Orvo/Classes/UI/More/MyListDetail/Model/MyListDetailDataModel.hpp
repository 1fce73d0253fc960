/*
 * Plain value type for a single row of the detail list, with the table that ties its fields to
 * their JSON names. The presenter keeps these in its paged rows, and the screen reads them for
 * cards, playback, sharing and analytics.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One bookmarked item (episode, extra, clip…) within a programme.
struct MyListDetailDataModel {
    std::int64_t programId = 0;
    std::string programTitle;
    std::string programIcon;
    std::string contentType;
    // Goes together with contentType in a removal request, which names the item by both.
    std::int64_t contentId = 0;
    std::string contentTitle;
    std::string portraitImage;
    std::string landscapeImage;
    std::string contentSummary;
    std::optional<std::int64_t> duration;
    std::optional<std::int64_t> lastDuration;
    std::int64_t season = 0;
    std::int64_t episode = 0;
    std::optional<std::string> shareLink;

    // Stands after the fields because its initializer can name only members already declared. A
    // new field needs an entry here as well, under the service's spelling, such as "program_id"
    // for programId.
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("program_id", &MyListDetailDataModel::programId),
                        kits::json::key("program_title", &MyListDetailDataModel::programTitle),
                        kits::json::key("program_icon", &MyListDetailDataModel::programIcon),
                        kits::json::key("content_type", &MyListDetailDataModel::contentType),
                        kits::json::key("content_id", &MyListDetailDataModel::contentId),
                        kits::json::key("content_title", &MyListDetailDataModel::contentTitle),
                        kits::json::key("portrait_image", &MyListDetailDataModel::portraitImage),
                        kits::json::key("landscape_image", &MyListDetailDataModel::landscapeImage),
                        kits::json::key("content_summary", &MyListDetailDataModel::contentSummary),
                        kits::json::key("duration", &MyListDetailDataModel::duration),
                        kits::json::key("last_duration", &MyListDetailDataModel::lastDuration),
                        kits::json::key("season", &MyListDetailDataModel::season),
                        kits::json::key("episode", &MyListDetailDataModel::episode),
                        kits::json::key("share_link", &MyListDetailDataModel::shareLink));

    // Compares all the fields above in order, so two copies of an item with different lastDuration
    // are unequal.
    bool operator==(const MyListDetailDataModel&) const = default;
};

} // namespace orvo
