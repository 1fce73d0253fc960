#include "platform/foundation/DateFormatter.hpp"

#include <unicode/smpdtfmt.h>

#include "IcuSupport.hpp"

#include <functional>
#include <map>

namespace platform {

struct DateFormatter::Format {
    std::shared_ptr<const icu::SimpleDateFormat> icu;
};

DateFormatter::DateFormatter(std::string dateFormat)
    : dateFormat_(std::move(dateFormat)), locale_(Locale::current()), timeZone_(TimeZone::current()) {}

DateFormatter::DateFormatter(const DateFormatter& other)
    : dateFormat_(other.dateFormat_), locale_(other.locale_), timeZone_(other.timeZone_) {}

DateFormatter& DateFormatter::operator=(const DateFormatter& other) {
    if (this != &other) {
        dateFormat_ = other.dateFormat_;
        locale_ = other.locale_;
        timeZone_ = other.timeZone_;
        format_.reset();
        built_ = false;
    }
    return *this;
}

DateFormatter::~DateFormatter() = default;

void DateFormatter::setDateFormat(std::string dateFormat) {
    dateFormat_ = std::move(dateFormat);
    built_ = false;
}

void DateFormatter::setLocale(Locale locale) {
    locale_ = std::move(locale);
    built_ = false;
}

void DateFormatter::setTimeZone(TimeZone timeZone) {
    timeZone_ = std::move(timeZone);
    built_ = false;
}

namespace {

// A strict ICU formatter of the pattern, locale and zone; null when ICU cannot build one.
std::unique_ptr<icu::SimpleDateFormat> buildFormat(const std::string& pattern, const Locale& locale,
                                                   const TimeZone& zone) {
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(icu_support::unicode(pattern),
                                                          icu_support::locale(locale), status);
    std::unique_ptr<icu::Calendar> calendar = icu_support::calendar(zone, locale);
    if (U_FAILURE(status) || !calendar) {
        return nullptr;
    }
    format->adoptCalendar(calendar.release());
    format->setLenient(false);
    return format;
}

// Building an ICU formatter reads the locale's data (symbols, calendar, numbering), and so does
// copying one. Screens make formatters per row or per cell, so each thread keeps the formatters it
// built, one per pattern, locale and zone, and every DateFormatter of the same three on that
// thread uses it. Sharing one is safe on its thread: formatting sets the calendar's time first,
// and parsing works on a copy of the calendar.
std::shared_ptr<const icu::SimpleDateFormat> formatFor(const std::string& pattern, const Locale& locale,
                                                       const TimeZone& zone) {
    thread_local std::map<std::string, std::shared_ptr<const icu::SimpleDateFormat>, std::less<>> built;
    std::string key = pattern;
    for (const std::string* part : {&locale.identifier(), &zone.identifier()}) {
        key += '\x1f';
        key += *part;
    }
    auto found = built.find(key);
    if (found != built.end()) {
        return found->second;
    }
    std::shared_ptr<const icu::SimpleDateFormat> format = buildFormat(pattern, locale, zone);
    if (format) {
        built.emplace(std::move(key), format);
    }
    return format;
}

} // namespace

const DateFormatter::Format* DateFormatter::format() const {
    if (built_) {
        return format_.get();
    }
    built_ = true;
    auto format = formatFor(dateFormat_, locale_, timeZone_);
    if (!format) {
        format_.reset();
        return nullptr;
    }
    format_ = std::make_unique<Format>(Format{std::move(format)});
    return format_.get();
}

std::string DateFormatter::string(Date date) const {
    const Format* formatter = format();
    if (formatter == nullptr) {
        return {};
    }
    icu::UnicodeString text;
    formatter->icu->format(icu_support::udate(date), text);
    return icu_support::utf8(text);
}

std::optional<Date> DateFormatter::date(std::string_view text) const {
    const Format* formatter = format();
    if (formatter == nullptr || text.empty()) {
        return std::nullopt;
    }
    icu::UnicodeString input = icu_support::unicode(text);
    icu::ParsePosition position(0);
    UDate parsed = formatter->icu->parse(input, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) {
        return std::nullopt;
    }
    return icu_support::date(parsed);
}

} // namespace platform
