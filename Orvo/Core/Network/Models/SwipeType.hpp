#pragma once

#include "kits/json/EnumCases.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace orvo {

// The action attached to a story snap or banner, by its raw text.
enum class SwipeType {
    LINK,
    PROGRAM,
    EPISODE,
    CLIP,
    EXTRA,
    CATCHUP,
    GENRE,
    NEWS_CATEGORY,
    NEWS_DETAIL,
    NEWS_TAG,
    SCAN_QR,
    LIVE_TV,
    LIVE_EVENT,
    HOMEPAGE_NEWS,
    DEFAULT,
};

inline constexpr std::array<std::string_view, 15> kSwipeTypeRawValues{
    "link",    "program", "episode",       "clip",          "extra",
    "catchup", "genre",   "news_category", "news_detail",   "news_tags",
    "scan_qr", "live_tv", "live_event",    "homepage_news", "default",
};

constexpr std::string_view rawValue(SwipeType type) {
    return kSwipeTypeRawValues[static_cast<std::size_t>(type)];
}

// The case whose raw text is exactly `raw`; none for any other text.
constexpr std::optional<SwipeType> swipeType(std::string_view raw) {
    for (std::size_t index = 0; index < kSwipeTypeRawValues.size(); ++index) {
        if (kSwipeTypeRawValues[index] == raw) {
            return static_cast<SwipeType>(index);
        }
    }
    return std::nullopt;
}

// JSON carries the raw text; any other text fails the record that holds it.
constexpr auto jsonCases(SwipeType) {
    kits::json::EnumCases<SwipeType, kSwipeTypeRawValues.size()> table{};
    for (std::size_t index = 0; index < kSwipeTypeRawValues.size(); ++index) {
        table.entries[index] = kits::json::as(static_cast<SwipeType>(index), kSwipeTypeRawValues[index]);
    }
    return table;
}

} // namespace orvo
