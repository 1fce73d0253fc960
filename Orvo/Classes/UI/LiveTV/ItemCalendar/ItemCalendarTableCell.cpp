/*
 * Builds the row's one centred label in code from either constructor, so dateLbl is set before the
 * list writes to it. Text and font are left to the list, which sets both each time it hands out a
 * row. The clear backgrounds let the list's own backdrop show through.
 */
#include "Classes/UI/LiveTV/ItemCalendar/ItemCalendarTableCell.hpp"

#include "platform/uikit/UIColor.hpp"

namespace orvo {

ItemCalendarTableCell::ItemCalendarTableCell() {
    buildLabel();
}

ItemCalendarTableCell::ItemCalendarTableCell(const platform::NSCoder& coder)
    : platform::UITableViewCell(coder) {
    buildLabel();
}

void ItemCalendarTableCell::buildLabel() {
    setBackgroundColor(platform::UIColor::clear());
    contentView()->setBackgroundColor(platform::UIColor::clear());
    // As wide as the row: the width follows the row's as the list sizes it.
    dateLbl =
        std::make_shared<platform::UILabel>(platform::CGRect{0, 8, contentView()->bounds().size.width, 28});
    dateLbl->setTextColor(platform::UIColor::white());
    dateLbl->setTextAlignment(platform::NSTextAlignment::center);
    dateLbl->setAutoresizingMask(platform::flexibleWidth);
    dateLbl->setAccessibilityIdentifier("calendar.row");
    contentView()->addSubview(dateLbl);
}

} // namespace orvo
