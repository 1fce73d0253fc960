#pragma once

namespace orvo {

// Notifications the pillar container reacts to or sends (default centre, no object).
inline constexpr const char* kUpdateChangePilarToNews = "updateChangePilarToNews"; // "link": text
inline constexpr const char* kOpenSearchGames = "openSearchGames";
inline constexpr const char* kScreenCapturedDidChange = "UIScreenCapturedDidChangeNotification";

} // namespace orvo
