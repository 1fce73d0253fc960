#pragma once

#include "Core/Network/Models/AdsIma.hpp"
#include "Core/Network/Models/ConvivaParams.hpp"
#include "Core/Network/Models/GenreProgramDetailModel.hpp"
#include "Core/Network/Models/Gpt.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// The stream link of one content item: the playable address and what the player needs around it
// (resume position, ad tag, banner settings, video-quality tags). Every field may be absent.
struct DataLink {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> tvId;
    std::optional<std::string> channelName;
    std::optional<std::int64_t> programId;
    std::optional<std::string> title;
    std::optional<std::string> contentName;
    std::optional<std::string> contentType;
    std::optional<std::string> url;
    std::optional<std::int64_t> duration;
    // The resume position, in seconds.
    std::optional<std::int64_t> lastDuration;
    std::optional<std::vector<GenreProgramDetailModel>> genre;
    // The VMAP ad-tag address that defines the stream's ad breaks.
    std::optional<std::string> vmap;
    std::optional<std::vector<AdsIma>> adsList;
    std::optional<Gpt> gpt;
    std::optional<std::string> liveEventCategory;
    std::optional<std::vector<ConvivaParams>> convivaParams;
    std::optional<std::string> classification;
    // A premium marker, as text (a JSON boolean here does not decode).
    std::optional<std::string> isPremium;
    std::optional<std::string> clusterName;

    // Read in this order; four keys break the service's snake case.
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &DataLink::id), kits::json::key("tv_id", &DataLink::tvId),
        kits::json::key("channel", &DataLink::channelName),
        kits::json::key("program_id", &DataLink::programId), kits::json::key("title", &DataLink::title),
        kits::json::key("content_name", &DataLink::contentName),
        kits::json::key("content_type", &DataLink::contentType), kits::json::key("url", &DataLink::url),
        kits::json::key("duration", &DataLink::duration),
        kits::json::key("last_duration", &DataLink::lastDuration), kits::json::key("genre", &DataLink::genre),
        kits::json::key("vmap_ima", &DataLink::vmap), kits::json::key("ads_list", &DataLink::adsList),
        kits::json::key("gpt", &DataLink::gpt),
        kits::json::key("live_event_category", &DataLink::liveEventCategory),
        kits::json::key("classification", &DataLink::classification),
        kits::json::key("isPremium", &DataLink::isPremium),
        kits::json::key("clusterName", &DataLink::clusterName),
        kits::json::key("conviva_params", &DataLink::convivaParams));

    bool operator==(const DataLink&) const = default;
};

} // namespace orvo
