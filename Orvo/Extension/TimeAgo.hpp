#pragma once

#include "platform/foundation/Date.hpp"

#include <string>

namespace orvo {

// How long ago `date` was, against the current moment (the run loop's clock), in the device's
// calendar and time zone.

// The largest whole unit that has passed, each unit counted on its own: "2 years ago",
// "1 month ago", "3 days ago", "1 hour ago", "5 minutes ago"; under a minute, or a date still to
// come: "a moment ago".
std::string timeAgoDisplay(platform::Date date);

// The difference taken once in years, weeks, days, hours, minutes and seconds (each holding what
// the larger ones leave over): a year or more gives the date as "MMM dd,yyyy"; one week "1 week Ago",
// more the date as "MMM dd"; one day "Yesterday", more "3 d Ago"; then "5 h Ago", "2 m Ago",
// "59 s Ago"; nothing yet (or a date to come) "now".
std::string shortTimeAgo(platform::Date date);

} // namespace orvo
