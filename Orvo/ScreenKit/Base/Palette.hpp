#pragma once

#include "platform/uikit/UIColor.hpp"

// The app's named colours, by what they are for. A colour written once stays where it is used.
namespace orvo::palette {

// The app's dark grey (#282828, white 40/255): behind the screens, their lists and cells, and the
// status bar's backdrop.
inline constexpr platform::UIColor darkGrey = platform::UIColor::white(40.0 / 255);
// Near black (#1A1A1A): cells and panels a shade below the dark grey.
inline constexpr platform::UIColor nearBlack = platform::UIColor::rgb255(26, 26, 26);
// The grey of bars and raised content (#3A3A3A, white 58/255): the navigation bar's tint, cards'
// content.
inline constexpr platform::UIColor surfaceGrey = platform::UIColor::white(58.0 / 255);
// The brand red (#FA262F): buttons, the selected item's marks, error borders.
inline constexpr platform::UIColor red = platform::UIColor::rgb255(250, 38, 47);
// The grey of borders of fields and of choices not made, and of tab titles not selected (#8F8F8F).
inline constexpr platform::UIColor borderGrey = platform::UIColor::rgb255(143, 143, 143);
// The live chat's red (#F9262F): its button, the sticky message bar, the unread mark.
inline constexpr platform::UIColor chatRed = platform::UIColor::rgb255(0xF9, 0x26, 0x2F);
// The live event's red (#EE252D): its timer, the selected tab's mark, the comments' marks.
inline constexpr platform::UIColor liveRed = platform::UIColor::rgb255(0xEE, 0x25, 0x2D);
// The empty-list placeholder's grey (#3B3B3B).
inline constexpr platform::UIColor placeholderGrey = platform::UIColor::rgb255(0x3B, 0x3B, 0x3B);
// The premium badge's yellow (#FFCD00).
inline constexpr platform::UIColor premiumYellow = platform::UIColor::rgb255(255, 205, 0);

} // namespace orvo::palette
