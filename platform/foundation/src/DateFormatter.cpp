#include "platform/foundation/DateFormatter.hpp"

#include <unicode/smpdtfmt.h>

#include "IcuSupport.hpp"

namespace platform {

struct DateFormatter::Format {
    std::unique_ptr<icu::SimpleDateFormat> icu;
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

const DateFormatter::Format* DateFormatter::format() const {
    if (built_) {
        return format_.get();
    }
    built_ = true;
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(icu_support::unicode(dateFormat_),
                                                          icu_support::locale(locale_), status);
    std::unique_ptr<icu::Calendar> calendar = icu_support::calendar(timeZone_, locale_);
    if (U_FAILURE(status) || !calendar) {
        format_.reset();
        return nullptr;
    }
    format->adoptCalendar(calendar.release());
    format->setLenient(false);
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
