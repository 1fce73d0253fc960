#pragma once

#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIColor.hpp"

namespace orvo::program_detail {

// The page's colours and the sizes its parts share.
inline const platform::UIColor kPageBackground = palette::nearBlack;
inline const platform::UIColor kTabBackground = palette::darkGrey;
inline const platform::UIColor kInListTint = platform::UIColor::rgb255(0, 121, 255);
inline constexpr double kMargin = 16;
inline constexpr double kIconSide = 24;
// The tab row above the pages, and the delay before a page's reported height is applied.
inline constexpr double kTabBarHeight = 48;
inline constexpr double kPageHeightDelay = 0.3;
// The delay before the loading cover goes after the header is filled, and before the header's
// height follows a layout pass.
inline constexpr double kCoverRemovalDelay = 0.3;
inline constexpr double kHeaderHeightDelay = 0.2;
// A related list this long shows the "show more" button.
inline constexpr std::size_t kRelatedShowMoreCount = 22;
// The related row: its title bar over one row of poster cards.
inline constexpr double kRelatedRowHeight = 200;
inline constexpr const char* kSignInPrompt = "\nto access this feature.";

} // namespace orvo::program_detail
