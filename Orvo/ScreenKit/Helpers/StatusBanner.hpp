#pragma once

#include "platform/uikit/UIView.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace orvo {

// The kinds of status banner, by raw text.
enum class StatusBannerType { information, success, failed };

constexpr std::string_view rawValue(StatusBannerType type) {
    switch (type) {
    case StatusBannerType::information:
        return "information";
    case StatusBannerType::success:
        return "success";
    case StatusBannerType::failed:
        return "failed";
    }
    return "information";
}

std::optional<StatusBannerType> statusBannerType(std::string_view raw);

// How long a status banner stays, in seconds.
inline constexpr double kStatusBannerDuration = 3.66;

// A 30-point banner with `message` across the top of `view`, coloured by `type`; it removes
// itself 3.66 s later. Banners shown in a row overlap.
void showStatusBanner(StatusBannerType type, const std::string& message, platform::UIView& view);

} // namespace orvo
