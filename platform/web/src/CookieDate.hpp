#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The time an Expires attribute names, in seconds since the Unix epoch (UTC), read as browsers
// read cookie dates: the first time, day, month and year found among the words in any order
// ("Thu, 01 Jan 1970 00:00:00 GMT", "Thursday, 01-Jan-70 00:00:00 GMT", "Jan 1 00:00:00 1970"),
// a two-digit year 70-99 as 19xx and 00-69 as 20xx. None when a part is missing or out of range,
// the year is before 1601, or the date does not exist (31 April).
std::optional<double> parseCookieDate(std::string_view text);

} // namespace platform
