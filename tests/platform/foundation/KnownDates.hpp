#pragma once

// Instants the date tests read in several zones, calendars and formats.
namespace known_dates {

constexpr double mar5of2021At1730 = 1614965400; // 2021-03-05 17:30:00 UTC, a Friday

} // namespace known_dates
