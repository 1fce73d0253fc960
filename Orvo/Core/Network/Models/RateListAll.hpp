/*
 * Groups lists of text-to-text maps under five keys, where each list may be absent on its own.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// The viewer's rating entries by kind (decoded, not read).
struct RateListAll {
    using Entries = std::optional<std::vector<std::map<std::string, std::string>>>;
    // An absent list is unequal to an empty one. Comparison depends on the order of entries in a
    // list, but not on key order within an entry.
    Entries program;
    Entries extra;
    Entries clip;
    Entries episode;
    Entries photo;

    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("program", &RateListAll::program), kits::json::key("extra", &RateListAll::extra),
        kits::json::key("clip", &RateListAll::clip), kits::json::key("episode", &RateListAll::episode),
        kits::json::key("photo", &RateListAll::photo));

    bool operator==(const RateListAll&) const = default;
};

} // namespace orvo
