#pragma once

#include <array>
#include <optional>
#include <string>

namespace orvo {

// The competition groups; the raw value is the list's section index.
enum class ComListType { now = 0, soon = 1, expired = 2 };

inline constexpr std::array<ComListType, 3> kAllComListTypes = {ComListType::now, ComListType::soon,
                                                                ComListType::expired};

// The group of a section index; none from 3 on.
inline std::optional<ComListType> comListType(int rawValue) {
    if (rawValue < 0 || rawValue > 2)
        return std::nullopt;
    return static_cast<ComListType>(rawValue);
}

// The group's folding header: "Now", "Soon", "Past".
inline std::string comListHeaderText(ComListType type) {
    switch (type) {
    case ComListType::now:
        return "Now";
    case ComListType::soon:
        return "Soon";
    case ComListType::expired:
        return "Past";
    }
    return {};
}

} // namespace orvo
