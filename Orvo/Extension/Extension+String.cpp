/*
 * Checks and cuts text. The checks and droppingLeadingZero look at single bytes, while the cutting
 * functions leave the counting of characters to the platform's helpers.
 */
#include "Extension/Extension+String.hpp"

#include "platform/foundation/Characters.hpp"

#include <algorithm>

namespace orvo {

namespace {

std::size_t atLeastZero(int count) {
    // The clamp comes before the cast, as -1 would otherwise become the largest std::size_t value.
    return static_cast<std::size_t>(std::max(count, 0));
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

bool isBlank(std::string_view text) {
    // all_of is true for empty text, which makes it blank; isLettersOnly has to rule that case out
    // itself.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

bool isLettersOnly(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isAsciiLetter);
}

std::string substringTo(std::string_view text, int count) {
    return platform::characterPrefix(text, atLeastZero(count));
}

std::string substringFrom(std::string_view text, int start) {
    return platform::characterSuffix(text, atLeastZero(start));
}

std::string truncatedTo(std::string_view text, int count) {
    return platform::characterPrefix(text, atLeastZero(count));
}

std::string droppingLeadingZero(std::string_view text) {
    return std::string(text.starts_with('0') ? text.substr(1) : text);
}

} // namespace orvo
