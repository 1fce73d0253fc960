#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace orvo {

// The kind of item an item grid shows.
enum class TypeCell { episode, extras, clip, photo };

inline constexpr std::array<std::string_view, 4> kTypeCellRawValues{"episode", "extras", "clip", "photo"};

constexpr std::string_view rawValue(TypeCell type) {
    return kTypeCellRawValues[static_cast<std::size_t>(type)];
}

// The case whose raw text is exactly `raw`; none for any other text.
constexpr std::optional<TypeCell> typeCell(std::string_view raw) {
    for (std::size_t index = 0; index < kTypeCellRawValues.size(); ++index) {
        if (kTypeCellRawValues[index] == raw) {
            return static_cast<TypeCell>(index);
        }
    }
    return std::nullopt;
}

} // namespace orvo
