/*
 * Converts between the platform's value types and ICU's: text crosses as UTF-8, locales and zones
 * by their identifier strings, dates by a change of unit. The calendar builder combines the zone
 * and locale conversions and turns ICU's status code into a null pointer.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "platform/foundation/Locale.hpp"
#include "platform/foundation/TimeZone.hpp"

namespace platform::icu_support {

inline icu::UnicodeString unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

inline std::string utf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

inline icu::Locale locale(const Locale& locale) {
    return icu::Locale::createFromName(locale.identifier().c_str());
}

// An identifier ICU does not know gives its "Etc/Unknown" zone, which behaves as GMT, rather than
// null.
inline std::unique_ptr<icu::TimeZone> timeZone(const TimeZone& zone) {
    return std::unique_ptr<icu::TimeZone>(icu::TimeZone::createTimeZone(unicode(zone.identifier())));
}

// ICU counts milliseconds where Date counts seconds.
inline UDate udate(Date date) {
    return date.timeIntervalSince1970 * 1000.0;
}
inline Date date(UDate value) {
    return Date{value / 1000.0};
}

// The calendar of the locale (Gregorian for the app's locales) in the time zone; null on failure.
inline std::unique_ptr<icu::Calendar> calendar(const TimeZone& zone, const Locale& where) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU adopts the zone, even when the creation fails, hence release(): a pointer kept here
    // would free it twice.
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(timeZone(zone).release(), locale(where), status));
    return U_SUCCESS(status) ? std::move(calendar) : nullptr;
}

} // namespace platform::icu_support
