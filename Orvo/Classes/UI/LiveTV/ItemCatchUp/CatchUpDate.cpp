/*
 * Turns a stored day into the form the schedule request takes, using one formatter so that the
 * fixed English locale applies to both reading and writing.
 */
#include "Classes/UI/LiveTV/ItemCatchUp/CatchUpDate.hpp"

#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/Locale.hpp"

namespace orvo {

std::string catchUpApiDate(std::string_view displayDate) {
    platform::DateFormatter formatter(kCatchUpDisplayFormat);
    formatter.setLocale(platform::Locale("en_US_POSIX"));
    const auto date = formatter.date(displayDate);
    if (!date) {
        return "No date";
    }
    formatter.setDateFormat("yyyy-MM-dd");
    return formatter.string(*date);
}

} // namespace orvo
