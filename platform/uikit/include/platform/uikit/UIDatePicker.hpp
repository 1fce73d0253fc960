#pragma once

#include "platform/foundation/Date.hpp"
#include "platform/uikit/UIControl.hpp"
#include "platform/uikit/UIPickerView.hpp"

#include <memory>
#include <optional>

namespace platform {

enum class UIDatePickerMode { time, date, dateAndTime };

// The date wheel: day, month and year side by side (date mode). A person turning a wheel moves
// the date by that field, pinned to the month's last day and kept within the minimum and maximum
// dates, and value-changed is sent. Setting the date in code sends nothing. The wheels show the
// date in the device's calendar and time zone.
class UIDatePicker : public UIControl, public UIPickerViewDataSource, public UIPickerViewDelegate {
public:
    explicit UIDatePicker(const CGRect& frame = {0, 0, 320, 216});

    UIDatePickerMode datePickerMode() const { return mode_; }
    void setDatePickerMode(UIDatePickerMode mode) { mode_ = mode; }
    Date date() const { return date_; }
    void setDate(Date date, bool animated = false);
    const std::optional<Date>& minimumDate() const { return minimum_; }
    void setMinimumDate(std::optional<Date> date);
    const std::optional<Date>& maximumDate() const { return maximum_; }
    void setMaximumDate(std::optional<Date> date);
    void setTextColor(UIColor color);

    // The wheels themselves (a tap on a row turns them).
    UIPickerView& wheels() { return *wheels_; }
    // A person turns the wheels to `date` (kept within the limits); value-changed is sent.
    void simulatePick(Date date);

    void layoutSubviews() override;

    int numberOfComponents(UIPickerView& picker) override;
    int numberOfRows(UIPickerView& picker, int component) override;
    std::optional<std::string> titleForRow(UIPickerView& picker, int row, int component) override;
    void didSelectRow(UIPickerView& picker, int row, int component) override;

private:
    static constexpr int firstYear = 1900;
    static constexpr int lastYearWithoutMaximum = 2100;

    Date limited(Date date) const;
    int lastYear() const;
    void showDate();

    UIDatePickerMode mode_ = UIDatePickerMode::dateAndTime;
    Date date_;
    std::optional<Date> minimum_;
    std::optional<Date> maximum_;
    std::shared_ptr<UIPickerView> wheels_;
};

} // namespace platform
