/*
 * Groups the id lists by content kind, each tied to its JSON key.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// Every bookmarked content id of the viewer, by kind.
struct BookmarkListAll {
    using Ids = std::optional<std::vector<std::int64_t>>;
    // An absent list (nullopt) and an empty one are different states, so check for a value before
    // reading the ids.
    Ids program;
    Ids extra;
    Ids clip;
    Ids episode;
    Ids photo;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("program", &BookmarkListAll::program),
                                                     kits::json::key("extra", &BookmarkListAll::extra),
                                                     kits::json::key("clip", &BookmarkListAll::clip),
                                                     kits::json::key("episode", &BookmarkListAll::episode),
                                                     kits::json::key("photo", &BookmarkListAll::photo));

    // Order counts: lists 1, 2 and 2, 1 are unequal, as are an absent and an empty list.
    bool operator==(const BookmarkListAll&) const = default;
};

} // namespace orvo
