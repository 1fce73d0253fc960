/*
 * Holds the ids, kind and position of a single bookmark, each of which may be absent, with the
 * JSON key for each.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The bookmark entry of one content item; `lastDuration` travels as text.
struct DataCheckMyList {
    std::optional<std::int64_t> programID;
    std::optional<std::int64_t> visitorID;
    std::optional<std::int64_t> contentID;
    std::optional<std::string> contentType;
    // Needs converting before any arithmetic, unlike its namesake in ContentMyListByProgram.
    // Comparison is by characters too, so "90" and "090" make two entries unequal.
    std::optional<std::string> lastDuration;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("program_id", &DataCheckMyList::programID),
                        kits::json::key("visitor_id", &DataCheckMyList::visitorID),
                        kits::json::key("content_id", &DataCheckMyList::contentID),
                        kits::json::key("content_type", &DataCheckMyList::contentType),
                        kits::json::key("last_duration", &DataCheckMyList::lastDuration));

    bool operator==(const DataCheckMyList&) const = default;
};

} // namespace orvo
