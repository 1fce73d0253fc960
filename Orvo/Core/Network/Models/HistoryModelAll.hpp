/*
 * Pairs an id with a status text, as the element type of the three history lists.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One watch-history entry of the all-bookmarks answer.
struct HistoryModelAll {
    std::optional<std::int64_t> id;
    // A plain string, unlike the status block of the answers, which is a StatusModel.
    std::optional<std::string> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("id", &HistoryModelAll::id),
                                                     kits::json::key("status", &HistoryModelAll::status));

    bool operator==(const HistoryModelAll&) const = default;
};

} // namespace orvo
