/*
 * Stateless helpers that turn a list item's raw fields into the numbers and texts of cards and
 * events, with a fallback for each absent value.
 */
#include "Classes/UI/More/PersonalListFormat.hpp"

#include <algorithm>
#include <cctype>

namespace orvo::personallist {

float watchedFraction(std::optional<std::int64_t> lastDuration, std::optional<std::int64_t> duration) {
    const auto total = static_cast<float>(duration.value_or(0));
    // A zero, absent or negative total leaves here, before the division.
    if (!(total > 0)) {
        return 0;
    }
    // 30 of 120 gives 0.25; 150 of 120 is held at 1, and a negative position at 0.
    return std::clamp(static_cast<float>(lastDuration.value_or(0)) / total, 0.0F, 1.0F);
}

std::string pictureAddress(const std::optional<std::string>& imagePath, double screenWidth,
                           const std::optional<std::string>& picture) {
    // The cast drops the fraction: "img/", 390.5 and "a.jpg" join to "img/390a.jpg".
    return imagePath.value_or("-") + std::to_string(static_cast<std::int64_t>(screenWidth)) +
           picture.value_or("-");
}

std::string displayType(const std::string& contentType) {
    std::string shown = contentType;
    if (!shown.empty()) {
        // std::toupper is undefined for negative values other than EOF, hence the unsigned char
        // cast.
        shown[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[0])));
    }
    return shown;
}

std::string seasonLine(const std::string& displayType, std::int64_t season, std::int64_t episode) {
    if (displayType != "Episode") {
        return {};
    }
    return "S" + std::to_string(season) + ":E" + std::to_string(episode);
}

std::string decimalOrZero(std::optional<std::int64_t> value) {
    return std::to_string(value.value_or(0));
}

} // namespace orvo::personallist
