/*
 * Decodes a live event in which the id, the name and the chat status must be present, while the
 * other members are optional. No key has a default, so an absent value stays apart from an empty
 * text or a 0.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The compact form of a live event. Unlike `DataEventHome`, "start_date" is text here.
struct ItemLiveEventModel {
    std::int64_t id = 0;
    std::optional<std::string> type;
    std::optional<std::string> portraitImage;
    std::optional<std::string> landscapeImage;
    std::string name;
    std::optional<std::string> channelCode;
    std::optional<std::string> isDrm;
    // Read from the key "chat"; a record without it fails.
    std::string statusChat;
    std::optional<std::string> startDate;
    std::optional<std::int64_t> sorting;
    std::optional<std::string> shareLink;

    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &ItemLiveEventModel::id), kits::json::key("type", &ItemLiveEventModel::type),
        kits::json::key("portrait_image", &ItemLiveEventModel::portraitImage),
        kits::json::key("landscape_image", &ItemLiveEventModel::landscapeImage),
        kits::json::key("name", &ItemLiveEventModel::name),
        kits::json::key("channel_code", &ItemLiveEventModel::channelCode),
        kits::json::key("is_drm", &ItemLiveEventModel::isDrm),
        kits::json::key("chat", &ItemLiveEventModel::statusChat),
        kits::json::key("start_date", &ItemLiveEventModel::startDate),
        kits::json::key("sorting", &ItemLiveEventModel::sorting),
        kits::json::key("share_link", &ItemLiveEventModel::shareLink));

    // An absent share link and an empty one compare as different.
    bool operator==(const ItemLiveEventModel&) const = default;
};

} // namespace orvo
