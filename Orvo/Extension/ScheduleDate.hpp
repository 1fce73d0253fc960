#pragma once

#include "platform/foundation/DateFormatter.hpp"

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace orvo {

// A date picked on screen ("03 January 2022", pattern "dd MMMM yyyy" in the device's language) as
// the service writes it ("2022-01-03"); "No date" when the text is no such date.
std::string formatDisplayDateToApiDate(std::string_view displayDate);

// A schedule day ("2022-01-03") as the guide shows it: short, "03 Jan 2022"; long, the Indonesian
// weekday name, ", " and the same ("Senin, 03 Jan 2022"). Month names follow the device's language;
// a weekday name that is not English gives an empty day name, so the text starts with ", ".
// Text that is no "yyyy-MM-dd" date is given back unchanged.
std::string formatScheduleDate(std::string_view date, bool isShort);

// The same texts for many days (a page of cards): its formats are set up once, on first use, and
// each day's text is worked out once (the cards of a row mostly show the same day).
class ScheduleDateTexts {
public:
    ScheduleDateTexts();
    std::string text(std::string_view date, bool isShort) const;

private:
    std::string format(std::string_view date, bool isShort) const;

    platform::DateFormatter day_;
    platform::DateFormatter short_;
    platform::DateFormatter long_;
    mutable std::map<std::pair<std::string, bool>, std::string> texts_;
};

// "monday" ... "sunday" (any case) as "Senin" ... "Minggu"; any other text gives empty text.
std::string indonesianDayName(std::string_view englishDayName);

} // namespace orvo
