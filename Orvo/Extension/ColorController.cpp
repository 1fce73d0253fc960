#include "Extension/ColorController.hpp"

#include <charconv>
#include <cstdint>
#include <limits>

namespace orvo {

namespace {

bool isSpaceOrLineBreak(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpaceOrLineBreak(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpaceOrLineBreak(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The hex number at the start of the text; 0 when there is none. A number past 32 bits reads as
// the largest 32-bit value, as the platform's scanner does.
std::uint32_t leadingHexNumber(std::string_view text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error == std::errc::result_out_of_range) {
        return std::numeric_limits<std::uint32_t>::max();
    }
    return error == std::errc() ? value : 0;
}

} // namespace

platform::UIColor ColorController::hexStringToUIColor(std::string_view hex) {
    std::string_view text = trimmed(hex);
    if (text.starts_with('#')) {
        text.remove_prefix(1);
    }
    const std::uint32_t value = leadingHexNumber(text);
    return platform::UIColor::rgb255(static_cast<int>((value >> 16) & 0xFF),
                                     static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF));
}

} // namespace orvo
