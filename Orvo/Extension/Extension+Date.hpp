#pragma once

#include "platform/foundation/Date.hpp"

#include <string>

namespace orvo {

// The current moment (the run loop's clock) formatted with `dateFormat` in the device's time zone,
// locale "en_US_POSIX": "yyyy-MM-dd", "HH:mm", "dd MMMM yyyy", "dd/MM/yyyy'T'HH:mm:ss.SSSSZZZZZ".
std::string currentDateString(const std::string& dateFormat);

// The date formatted with `dateFormat` in the device's time zone, locale "en_US_POSIX".
std::string formattedString(platform::Date date, const std::string& dateFormat);

bool dateIsEarlier(platform::Date a, platform::Date b);
bool dateIsLater(platform::Date a, platform::Date b);
bool dateIsSame(platform::Date a, platform::Date b);
bool dateIsSameOrEarlier(platform::Date a, platform::Date b);
bool dateIsSameOrLater(platform::Date a, platform::Date b);

} // namespace orvo
