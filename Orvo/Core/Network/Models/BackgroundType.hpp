#pragma once

#include "kits/json/EnumCases.hpp"

#include <optional>
#include <string_view>

namespace orvo {

// How a story snap's picture fills the screen. Both raw texts hold a blank, not an underscore.
enum class BackgroundType { CENTER_CROP, FIT_SCREEN };

constexpr std::string_view rawValue(BackgroundType type) {
    return type == BackgroundType::CENTER_CROP ? "center crop" : "fit screen";
}

// The case whose raw text is exactly `raw`; none for any other text.
constexpr std::optional<BackgroundType> backgroundType(std::string_view raw) {
    for (auto type : {BackgroundType::CENTER_CROP, BackgroundType::FIT_SCREEN}) {
        if (rawValue(type) == raw) {
            return type;
        }
    }
    return std::nullopt;
}

// JSON carries the raw text; any other text fails the record that holds it.
constexpr auto jsonCases(BackgroundType) {
    using kits::json::as;
    return kits::json::cases(as(BackgroundType::CENTER_CROP, rawValue(BackgroundType::CENTER_CROP)),
                             as(BackgroundType::FIT_SCREEN, rawValue(BackgroundType::FIT_SCREEN)));
}

} // namespace orvo
