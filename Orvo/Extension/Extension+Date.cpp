/*
 * Formats dates with a formatter built for each call and compares them with the date type's own
 * operators; currentDateString is formattedString applied to the present moment.
 */
#include "Extension/Extension+Date.hpp"

#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/Locale.hpp"

namespace orvo {

std::string currentDateString(const std::string& dateFormat) {
    return formattedString(platform::Date::now(), dateFormat);
}

std::string formattedString(platform::Date date, const std::string& dateFormat) {
    platform::DateFormatter formatter(dateFormat);
    // A fixed locale keeps month names and the hour style from following the device's language and
    // 12/24-hour setting.
    formatter.setLocale(platform::Locale("en_US_POSIX"));
    return formatter.string(date);
}

bool dateIsEarlier(platform::Date a, platform::Date b) {
    return a < b;
}

bool dateIsLater(platform::Date a, platform::Date b) {
    return a > b;
}

bool dateIsSame(platform::Date a, platform::Date b) {
    return a == b;
}

bool dateIsSameOrEarlier(platform::Date a, platform::Date b) {
    return a <= b;
}

bool dateIsSameOrLater(platform::Date a, platform::Date b) {
    return a >= b;
}

} // namespace orvo
