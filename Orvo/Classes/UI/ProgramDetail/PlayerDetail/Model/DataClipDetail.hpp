/*
 * Holds one clip's own fields and ties each to its JSON key, so program_id fills programID. The
 * stream link is not among them: PlayerDetailInteractor asks for it in a request of its own.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <string>
#include <tuple>

namespace orvo {

// The detail block of one clip: every field is required.
struct DataClipDetail {
    std::int64_t id = 0;
    std::int64_t programID = 0;
    std::string title;
    std::string summary;
    std::string shareLink;

    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &DataClipDetail::id), kits::json::key("program_id", &DataClipDetail::programID),
        kits::json::key("title", &DataClipDetail::title),
        kits::json::key("summary", &DataClipDetail::summary),
        kits::json::key("share_link", &DataClipDetail::shareLink));

    bool operator==(const DataClipDetail&) const = default;
};

} // namespace orvo
