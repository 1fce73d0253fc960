/*
 * Groups watch-history entries into three lists, one for each kind, as the history block of the
 * all-bookmarks answer.
 */
#pragma once

#include "Core/Network/Models/HistoryModelAll.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// The viewer's watch-history entries by kind (decoded, not read).
struct HistoryListAll {
    using Entries = std::optional<std::vector<HistoryModelAll>>;
    // An absent list (missing key) and an empty one (present but without entries) are different
    // values and compare unequal.
    Entries extra;
    Entries clip;
    Entries episode;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("extra", &HistoryListAll::extra),
                                                     kits::json::key("clip", &HistoryListAll::clip),
                                                     kits::json::key("episode", &HistoryListAll::episode));

    bool operator==(const HistoryListAll&) const = default;
};

} // namespace orvo
