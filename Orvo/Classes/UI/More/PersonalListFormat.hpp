#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvo::personallist {

// How far the user got: lastDuration / duration, an absent value counting as 0, kept within 0-1.
// A duration that is absent or 0 gives 0 (the ratio has no finite value).
float watchedFraction(std::optional<std::int64_t> lastDuration, std::optional<std::int64_t> duration);

// A list picture's address: the answer's image path ("-" when absent), the screen width in whole
// points, and the picture's name ("-" when absent), joined with nothing between them.
std::string pictureAddress(const std::optional<std::string>& imagePath, double screenWidth,
                           const std::optional<std::string>& picture);

// The kind as shown: the content type with its first letter in upper case ("episode" → "Episode").
std::string displayType(const std::string& contentType);

// "S2:E5" for the display type "Episode", else empty.
std::string seasonLine(const std::string& displayType, std::int64_t season, std::int64_t episode);

// A whole number as the analytics events send it: decimal, 0 when absent.
std::string decimalOrZero(std::optional<std::int64_t> value);

} // namespace orvo::personallist
