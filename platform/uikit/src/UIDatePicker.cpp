/*
 * Presents a date as day, month and year wheels, acting as both data source and delegate of the
 * picker view it owns. The held date is the single source of truth: each change passes through the
 * minimum and maximum limits, and the wheels are then turned to match. Turning a wheel or
 * simulating a pick also sends valueChanged, while setting the date or its limits from code does
 * not.
 */
#include "platform/uikit/UIDatePicker.hpp"

#include "platform/foundation/Calendar.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace platform {
namespace {

enum Wheel { dayWheel = 0, monthWheel = 1, yearWheel = 2 };

constexpr std::array<const char*, 12> monthNames{"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

// Steps to the first of the month, on one month, then back a day. For 15 February 2024 that is 1
// February, 1 March, 29 February, giving 29. If any step fails the result is 31.
int daysInMonth(const Calendar& calendar, Date date) {
    const int day = calendar.components(date).day.value_or(1);
    auto first = calendar.adding(CalendarUnit::day, 1 - day, date);
    auto next = first ? calendar.adding(CalendarUnit::month, 1, *first) : std::nullopt;
    auto last = next ? calendar.adding(CalendarUnit::day, -1, *next) : std::nullopt;
    return last ? calendar.components(*last).day.value_or(31) : 31;
}

} // namespace

UIDatePicker::UIDatePicker(const CGRect& frame) : UIControl(frame), date_(Date::now()) {
    setBackgroundColor(UIColor::white());
    wheels_ = std::make_shared<UIPickerView>(bounds());
    addSubview(wheels_);
    wheels_->setDataSource(this);
    wheels_->setDelegate(this);
    // Comes last because it needs the wheels to exist and their rows to be available from the data
    // source.
    showDate();
}

void UIDatePicker::setDate(Date date, bool animated) {
    (void)animated;
    date_ = limited(date);
    showDate();
}

void UIDatePicker::setMinimumDate(std::optional<Date> date) {
    minimum_ = date;
    date_ = limited(date_);
    // Reloading comes before showDate() so that rows are selected against the refreshed wheels.
    wheels_->reloadAllComponents();
    showDate();
}

void UIDatePicker::setMaximumDate(std::optional<Date> date) {
    maximum_ = date;
    date_ = limited(date_);
    // The maximum decides how many rows the year wheel has, so the rows must be rebuilt before one
    // is selected.
    wheels_->reloadAllComponents();
    showDate();
}

void UIDatePicker::setTextColor(UIColor color) {
    wheels_->setTextColor(color);
}

void UIDatePicker::simulatePick(Date date) {
    setDate(date, true);
    sendActions(valueChanged);
}

// The minimum is checked last, so it wins if the two limits contradict each other.
Date UIDatePicker::limited(Date date) const {
    if (maximum_ && *maximum_ < date)
        date = *maximum_;
    if (minimum_ && date < *minimum_)
        date = *minimum_;
    return date;
}

int UIDatePicker::lastYear() const {
    if (!maximum_)
        return lastYearWithoutMaximum;
    // Never falls below firstYear, so the year wheel keeps at least one row.
    return std::max(firstYear, Calendar::current().components(*maximum_).year.value_or(firstYear));
}

void UIDatePicker::showDate() {
    const DateComponents parts = Calendar::current().components(date_);
    // Rows count from zero while days and months count from one: 5 March selects rows 4 and 2.
    wheels_->selectRow(parts.day.value_or(1) - 1, dayWheel, false);
    wheels_->selectRow(parts.month.value_or(1) - 1, monthWheel, false);
    wheels_->selectRow(parts.year.value_or(firstYear) - firstYear, yearWheel, false);
}

int UIDatePicker::numberOfComponents(UIPickerView& picker) {
    (void)picker;
    return 3;
}

int UIDatePicker::numberOfRows(UIPickerView& picker, int component) {
    (void)picker;
    switch (component) {
    case dayWheel:
        // The day wheel offers 31 rows whatever the month; didSelectRow() pulls back days the
        // month lacks.
        return 31;
    case monthWheel:
        return 12;
    default:
        return lastYear() - firstYear + 1;
    }
}

std::optional<std::string> UIDatePicker::titleForRow(UIPickerView& picker, int row, int component) {
    (void)picker;
    switch (component) {
    case dayWheel:
        return std::to_string(row + 1);
    case monthWheel:
        return monthNames[static_cast<std::size_t>(row)];
    default:
        return std::to_string(firstYear + row);
    }
}

// Moves the held date by the difference between the chosen row and its current part, rather than
// building a new date from the three wheels.
void UIDatePicker::didSelectRow(UIPickerView& picker, int row, int component) {
    (void)picker;
    const Calendar calendar = Calendar::current();
    const DateComponents parts = calendar.components(date_);
    std::optional<Date> turned;
    switch (component) {
    case dayWheel: {
        // Choosing 31 while the date is in April gives 30, so the day wheel can't push the date
        // into the next month.
        const int day = std::min(row + 1, daysInMonth(calendar, date_));
        turned = calendar.adding(CalendarUnit::day, day - parts.day.value_or(1), date_);
        break;
    }
    case monthWheel:
        turned = calendar.adding(CalendarUnit::month, row + 1 - parts.month.value_or(1), date_);
        break;
    default:
        turned = calendar.adding(CalendarUnit::year, firstYear + row - parts.year.value_or(firstYear), date_);
        break;
    }
    // If the calendar can't produce a date, the old one stays.
    if (turned)
        date_ = limited(*turned);
    // Turns the wheels back to the date actually held, which may differ from the chosen row after
    // clamping or limiting.
    showDate();
    sendActions(valueChanged);
}

void UIDatePicker::layoutSubviews() {
    UIControl::layoutSubviews();
    wheels_->setFrame(bounds());
}

} // namespace platform
