#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvo {

// What an analytics or video-quality event carries where the screen has no value.
inline constexpr std::string_view kNotAvailable = "N/A";

// A value as an event carries it: the text, or "N/A" when it is absent.
inline std::string eventValue(const std::optional<std::string>& text) {
    return text ? *text : std::string(kNotAvailable);
}

// The same, with empty text as "N/A" too.
inline std::string nonEmptyEventValue(const std::optional<std::string>& text) {
    return text && !text->empty() ? *text : std::string(kNotAvailable);
}

} // namespace orvo
