/*
 * Builds a day cell once in the constructor and fills it in configure, which sets each text, font,
 * colour and visibility again so that nothing from a previously shown day remains.
 */
#include "Classes/UI/LiveTV/NewLiveTV/ItemDateLiveTVCell.hpp"

#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

namespace orvo {

namespace {

// Sets only what stays fixed; fonts and colours are left to configure.
std::shared_ptr<platform::UILabel> centredLabel(platform::CGRect frame, const char* identifier) {
    auto label = std::make_shared<platform::UILabel>(frame);
    label->setTextAlignment(platform::NSTextAlignment::center);
    label->setAccessibilityIdentifier(identifier);
    return label;
}

} // namespace

ItemDateLiveTVCell::ItemDateLiveTVCell() {
    using platform::CGRect;
    containerBaseView = std::make_shared<platform::UIView>(CGRect{0, 0, 50, 65});
    baseViewToday = std::make_shared<platform::UIView>(CGRect{5, 2, 40, 12});
    baseViewToday->setBackgroundColor(platform::UIColor::white());
    baseViewToday->layer()->setCornerRadius(3);
    // The frame is relative to the badge, not the cell: the label fills the 40 by 12 box and
    // disappears with it when the badge is hidden.
    todayLabel = centredLabel(CGRect{0, 0, 40, 12}, "newLiveTV.today");
    todayLabel->setText("TODAY");
    baseViewToday->addSubview(todayLabel);
    dayLabel = centredLabel(CGRect{0, 16, 50, 14}, "newLiveTV.day");
    dateLabel = centredLabel(CGRect{0, 32, 50, 20}, "newLiveTV.date");
    viewClickIndicator = std::make_shared<platform::UIView>(CGRect{10, 58, 30, 3});
    viewClickIndicator->setBackgroundColor(palette::red);
    containerBaseView->addSubview(baseViewToday);
    containerBaseView->addSubview(dayLabel);
    containerBaseView->addSubview(dateLabel);
    containerBaseView->addSubview(viewClickIndicator);
    contentView()->addSubview(containerBaseView);
}

void ItemDateLiveTVCell::configure(const NewLiveTVDatum& day, bool chosen) {
    containerBaseView->setBackgroundColor(platform::UIColor::clear());
    todayLabel->setFont(platform::UIFont::systemFont(8));
    todayLabel->setTextColor(palette::nearBlack);
    dayLabel->setFont(platform::UIFont::systemFont(10));
    dayLabel->setTextColor(platform::UIColor::white());
    dayLabel->setText(day.day);
    dateLabel->setFont(platform::UIFont::systemFont(14));
    dateLabel->setTextColor(platform::UIColor::white());
    dateLabel->setText(day.date);
    // Badge and indicator follow separate flags: the badge comes from the schedule's data, the
    // indicator from the caller's choice. One day can show both, and choosing another day moves
    // only the indicator.
    baseViewToday->setHidden(!day.active);
    viewClickIndicator->setHidden(!chosen);
}

} // namespace orvo
