#pragma once

#include <string>
#include <string_view>

namespace orvo {

// The day the catch-up page shows, stored under "selectedDate" as "dd MMMM yyyy" with English month
// names (locale en_US_POSIX), whatever the device's language, so that a picked today stays today.
inline constexpr const char* kCatchUpDisplayFormat = "dd MMMM yyyy";

// A stored day ("05 January 2022") as the schedule request writes it ("2022-01-05"); "No date" for
// text that is no such day (the request is still sent, with that value encoded).
std::string catchUpApiDate(std::string_view displayDate);

} // namespace orvo
