#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace orvo {

// Where an item grid was opened from, and so which list it shows. The raw text is the case name.
enum class ItemViewMoreType {
    EXPLORE,
    HOMEPAGE,
    EXPLORE_PROGRAM,
    EXPLORE_EPISODE,
    EXPLORE_EXTRAS,
    EXPLORE_CLIP,
    EXPLORE_PHOTO,
    EXPLORE_SEARCH_PROGRAM,
    EXPLORE_SEARCH_PHOTO,
};

inline constexpr std::array<std::string_view, 9> kItemViewMoreTypeRawValues{
    "EXPLORE",      "HOMEPAGE",      "EXPLORE_PROGRAM",        "EXPLORE_EPISODE",      "EXPLORE_EXTRAS",
    "EXPLORE_CLIP", "EXPLORE_PHOTO", "EXPLORE_SEARCH_PROGRAM", "EXPLORE_SEARCH_PHOTO",
};

constexpr std::string_view rawValue(ItemViewMoreType type) {
    return kItemViewMoreTypeRawValues[static_cast<std::size_t>(type)];
}

// The case whose raw text is exactly `raw`; none for any other text.
constexpr std::optional<ItemViewMoreType> itemViewMoreType(std::string_view raw) {
    for (std::size_t index = 0; index < kItemViewMoreTypeRawValues.size(); ++index) {
        if (kItemViewMoreTypeRawValues[index] == raw) {
            return static_cast<ItemViewMoreType>(index);
        }
    }
    return std::nullopt;
}

} // namespace orvo
