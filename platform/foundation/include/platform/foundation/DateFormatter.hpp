#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Date.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/TimeZone.hpp"

namespace platform {

// Turns dates into text and back with a fixed pattern ("yyyy-MM-dd", "EEEE-dd MMM yyyy",
// "dd-MMMM-yyyy HH:mm:ss", the Unicode date-field symbols), over ICU. Parsing is strict: the whole
// text must match the pattern, and a field out of range ("2021-02-30", "25:00") fails.
// A new formatter takes the device's locale and time zone (Locale::current(), TimeZone::current()).
class DateFormatter {
public:
    explicit DateFormatter(std::string dateFormat = {});
    DateFormatter(const DateFormatter& other);
    DateFormatter& operator=(const DateFormatter& other);
    ~DateFormatter();

    const std::string& dateFormat() const { return dateFormat_; }
    void setDateFormat(std::string dateFormat);
    const Locale& locale() const { return locale_; }
    void setLocale(Locale locale);
    const TimeZone& timeZone() const { return timeZone_; }
    void setTimeZone(TimeZone timeZone);

    // Letters of the pattern that name no field are left out, as ICU does.
    std::string string(Date date) const;
    // nullopt when the text does not match the pattern or names no valid date.
    std::optional<Date> date(std::string_view text) const;

private:
    struct Format;                // the ICU formatter, built on first use after a change
    const Format* format() const; // null when ICU cannot build a formatter

    std::string dateFormat_;
    Locale locale_;
    TimeZone timeZone_;
    mutable std::unique_ptr<Format> format_;
    mutable bool built_ = false;
};

} // namespace platform
