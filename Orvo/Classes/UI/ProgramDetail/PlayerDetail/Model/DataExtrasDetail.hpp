/*
 * Holds one extra's own fields and ties each to its JSON key. The fields and keys are the same
 * five as in DataClipDetail, but the types are separate, so a change to one does not reach the
 * other.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <string>
#include <tuple>

namespace orvo {

// The detail block of one extra: every field is required.
struct DataExtrasDetail {
    std::int64_t id = 0;
    std::int64_t programID = 0;
    std::string title;
    std::string summary;
    std::string shareLink;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &DataExtrasDetail::id),
                        kits::json::key("program_id", &DataExtrasDetail::programID),
                        kits::json::key("title", &DataExtrasDetail::title),
                        kits::json::key("summary", &DataExtrasDetail::summary),
                        kits::json::key("share_link", &DataExtrasDetail::shareLink));

    bool operator==(const DataExtrasDetail&) const = default;
};

} // namespace orvo
