#pragma once

#include "Core/Network/Models/AdsIma.hpp"
#include "Core/Network/Models/ConvivaParams.hpp"
#include "Core/Network/Models/Gpt.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// The stream details of one live or past event: the address the player opens, its ads, the tab the
// event belongs to, and its start on the service's clock. Only "chat", "live_at" and
// "current_date" are required.
struct LiveEventDetailsData {
    std::optional<std::int64_t> id;
    std::optional<std::string> url;
    std::optional<std::string> assetsName;
    // The VMAP ad-tag address (key "vmap_ima").
    std::optional<std::string> vmap;
    std::optional<std::vector<AdsIma>> adsList;
    std::optional<Gpt> gpt;
    std::optional<std::string> liveLabel;
    // "now_playing_event", "upcoming_event" or "past_event".
    std::optional<std::string> liveEventCategory;
    std::optional<std::string> title;
    std::string chat;
    std::int64_t liveAt = 0;
    std::int64_t currentDate = 0;
    std::optional<std::vector<ConvivaParams>> convivaParams;

    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &LiveEventDetailsData::id), kits::json::key("url", &LiveEventDetailsData::url),
        kits::json::key("assets_name", &LiveEventDetailsData::assetsName),
        kits::json::key("vmap_ima", &LiveEventDetailsData::vmap),
        kits::json::key("ads_list", &LiveEventDetailsData::adsList),
        kits::json::key("gpt", &LiveEventDetailsData::gpt),
        kits::json::key("live_label", &LiveEventDetailsData::liveLabel),
        kits::json::key("live_event_category", &LiveEventDetailsData::liveEventCategory),
        kits::json::key("title", &LiveEventDetailsData::title),
        kits::json::key("chat", &LiveEventDetailsData::chat),
        kits::json::key("live_at", &LiveEventDetailsData::liveAt),
        kits::json::key("current_date", &LiveEventDetailsData::currentDate),
        kits::json::key("conviva_params", &LiveEventDetailsData::convivaParams));

    bool operator==(const LiveEventDetailsData&) const = default;
};

} // namespace orvo
