/*
 * Does calendar arithmetic on dates through ICU: splitting a date into fields, counting units
 * between two dates and adding units. Each call builds its own ICU calendar from the stored time
 * zone and locale, so calls share no changing state. One table ties each unit to its ICU field and
 * its DateComponents member. When ICU fails, the results are empty optionals, not exceptions.
 */
#include "platform/foundation/Calendar.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "IcuSupport.hpp"

namespace platform {

namespace {

// The member pointer lets one loop or lookup reach the right field of DateComponents without a
// switch over units.
struct UnitField {
    CalendarUnit unit;
    UCalendarDateFields field;
    std::optional<int> DateComponents::*member;
};

// Largest unit first, as differences are taken.
constexpr std::array<UnitField, 7> unitFields{{
    {CalendarUnit::year, UCAL_YEAR, &DateComponents::year},
    {CalendarUnit::month, UCAL_MONTH, &DateComponents::month},
    {CalendarUnit::weekOfYear, UCAL_WEEK_OF_YEAR, &DateComponents::weekOfYear},
    {CalendarUnit::day, UCAL_DATE, &DateComponents::day},
    {CalendarUnit::hour, UCAL_HOUR_OF_DAY, &DateComponents::hour},
    {CalendarUnit::minute, UCAL_MINUTE, &DateComponents::minute},
    {CalendarUnit::second, UCAL_SECOND, &DateComponents::second},
}};

// The search result is dereferenced without an end check, so every CalendarUnit passed in must
// have a row in unitFields.
const UnitField& unitField(CalendarUnit unit) {
    return *std::find_if(unitFields.begin(), unitFields.end(),
                         [unit](const UnitField& entry) { return entry.unit == unit; });
}

} // namespace

std::optional<int> DateComponents::value(CalendarUnit unit) const {
    return this->*unitField(unit).member;
}

Calendar::Calendar(TimeZone timeZone, Locale locale)
    : timeZone_(std::move(timeZone)), locale_(std::move(locale)) {}

Calendar Calendar::current() {
    return Calendar(TimeZone::current(), Locale::current());
}

DateComponents Calendar::components(Date date) const {
    DateComponents components;
    std::unique_ptr<icu::Calendar> calendar = icu_support::calendar(timeZone_, locale_);
    UErrorCode status = U_ZERO_ERROR;
    if (!calendar) {
        return components;
    }
    calendar->setTime(icu_support::udate(date), status);
    // ICU calls do nothing once status holds a failure, so after one failed read, or a failed
    // setTime, the remaining fields stay empty too.
    auto read = [&](UCalendarDateFields which, int offset = 0) -> std::optional<int> {
        int value = calendar->get(which, status);
        return U_SUCCESS(status) ? std::optional<int>(value + offset) : std::nullopt;
    };
    components.year = read(UCAL_YEAR);
    // ICU counts months from 0, so January is read as 0 and stored as 1.
    components.month = read(UCAL_MONTH, 1);
    components.day = read(UCAL_DATE);
    components.hour = read(UCAL_HOUR_OF_DAY);
    components.minute = read(UCAL_MINUTE);
    components.second = read(UCAL_SECOND);
    components.weekday = read(UCAL_DAY_OF_WEEK);
    return components;
}

DateComponents Calendar::difference(std::initializer_list<CalendarUnit> units, Date from, Date to) const {
    DateComponents components;
    std::unique_ptr<icu::Calendar> calendar = icu_support::calendar(timeZone_, locale_);
    UErrorCode status = U_ZERO_ERROR;
    if (!calendar) {
        return components;
    }
    calendar->setTime(icu_support::udate(from), status);
    // Goes by the table's order, not the caller's. From 1 January to 15 March, month and day give
    // 2 and 14: the month step leaves the calendar at 1 March. Day alone gives 73 in a common
    // year.
    for (const UnitField& entry : unitFields) {
        if (std::find(units.begin(), units.end(), entry.unit) == units.end()) {
            continue;
        }
        // Moves the calendar forward by the whole units it counts, so smaller units get the rest.
        int value = calendar->fieldDifference(icu_support::udate(to), entry.field, status);
        if (U_FAILURE(status)) {
            // Drops the units already counted, so a caller never gets a partial difference.
            return DateComponents{};
        }
        components.*entry.member = value;
    }
    return components;
}

std::optional<Date> Calendar::adding(CalendarUnit unit, int value, Date date) const {
    std::unique_ptr<icu::Calendar> calendar = icu_support::calendar(timeZone_, locale_);
    if (!calendar) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(icu_support::udate(date), status);
    // A negative value goes back in time. ICU pins the day to the target month's length: 31
    // January plus one month is the last day of February.
    calendar->add(unitField(unit).field, value, status);
    UDate result = calendar->getTime(status);
    return U_SUCCESS(status) ? std::optional<Date>(icu_support::date(result)) : std::nullopt;
}

} // namespace platform
