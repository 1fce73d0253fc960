/*
 * Builds the two labels of a picker row in code and adds them to the cell's content view,
 * whichever constructor made the cell. The labels start without text, and their frames are fixed
 * numbers that nothing here changes later.
 */
#include "Classes/UI/Account/CountryCode/NameCountryTableViewCell.hpp"

#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

namespace orvo {

NameCountryTableViewCell::NameCountryTableViewCell() {
    buildLabels();
}

NameCountryTableViewCell::NameCountryTableViewCell(const platform::NSCoder& coder)
    : platform::UITableViewCell(coder) {
    buildLabels();
}

void NameCountryTableViewCell::buildLabels() {
    setBackgroundColor(palette::darkGrey);
    setSelectionStyle(platform::UITableViewCellSelectionStyle::none);
    lblName = std::make_shared<platform::UILabel>(platform::CGRect{16, 12, 260, 20});
    lblName->setTextColor(platform::UIColor::white());
    lblName->setFont(platform::UIFont::systemFont(14));
    lblName->setAccessibilityIdentifier("country.name");
    // The name ends at 16 + 260 = 276, so 4 points stay free before this label, which spans 280 to
    // 360.
    lblCode = std::make_shared<platform::UILabel>(platform::CGRect{280, 12, 80, 20});
    lblCode->setTextColor(platform::UIColor::white());
    lblCode->setFont(platform::UIFont::systemFont(14));
    lblCode->setTextAlignment(platform::NSTextAlignment::right);
    lblCode->setAccessibilityIdentifier("country.code");
    contentView()->addSubview(lblName);
    contentView()->addSubview(lblCode);
}

} // namespace orvo
