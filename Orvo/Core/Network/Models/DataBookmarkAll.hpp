#pragma once

#include "Core/Network/Models/BookmarkListAll.hpp"
#include "Core/Network/Models/HistoryListAll.hpp"
#include "Core/Network/Models/RateListAll.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>

namespace orvo {

// The data block of the all-bookmarks answer: the history block is required, the others are not.
struct DataBookmarkAll {
    std::optional<BookmarkListAll> bookmark;
    std::optional<RateListAll> rate;
    HistoryListAll history;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("bookmark", &DataBookmarkAll::bookmark),
                                                     kits::json::key("rate", &DataBookmarkAll::rate),
                                                     kits::json::key("history", &DataBookmarkAll::history));

    bool operator==(const DataBookmarkAll&) const = default;
};

} // namespace orvo
