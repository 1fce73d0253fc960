#pragma once

#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableViewCell.hpp"

#include <memory>

namespace orvo {

// A row of the date and season list: one label the list fills.
class ItemCalendarTableCell : public platform::UITableViewCell {
public:
    static constexpr const char* reuseIdentifier = "ItemCalendarTableCell";

    ItemCalendarTableCell();
    explicit ItemCalendarTableCell(const platform::NSCoder& coder);

    std::shared_ptr<platform::UILabel> dateLbl;

private:
    void buildLabel();
};

} // namespace orvo
