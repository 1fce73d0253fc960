/*
 * Draws one channel tab whose box follows the cell's width. The constructor builds the views, and
 * configure sizes and styles them for the marked or unmarked state, so it must run again when the
 * mark changes.
 */
#include "Classes/UI/LiveTV/NewLiveTV/ItemLiveTVCell.hpp"

#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

namespace orvo {

ItemLiveTVCell::ItemLiveTVCell() {
    containerView = std::make_shared<platform::UIView>(platform::CGRect{2, 4, 80, 38});
    containerView->setAutoresizingMask(platform::flexibleWidth);
    titleTvLabel = std::make_shared<platform::UILabel>(platform::CGRect{0, 0, 80, 38});
    titleTvLabel->setTextAlignment(platform::NSTextAlignment::center);
    titleTvLabel->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    titleTvLabel->setAccessibilityIdentifier("newLiveTV.tab");
    containerView->addSubview(titleTvLabel);
    contentView()->addSubview(containerView);
}

void ItemLiveTVCell::configure(const std::string& title, bool marked) {
    // Leaves 2 points free on each side, so a cell 100 points wide gets a 96-point box.
    containerView->setFrame(platform::CGRect{2, 4, bounds().size.width - 4, 38});
    // Uses bounds rather than frame, because the label's coordinates start at the container's own
    // corner.
    titleTvLabel->setFrame(containerView->bounds());
    const auto& layer = containerView->layer();
    layer->setCornerRadius(7);
    layer->setBorderWidth(1);
    const auto blue = platform::UIColor::rgb255(41, 186, 236);
    const auto nearBlack = palette::nearBlack;
    layer->setBorderColor(marked ? blue : nearBlack);
    // The fill is the border's blue at 30 percent opacity.
    containerView->setBackgroundColor(marked ? platform::UIColor::rgb255(41, 186, 236, 0.3) : nearBlack);
    titleTvLabel->setTextColor(platform::UIColor::white());
    titleTvLabel->setFont(platform::UIFont::systemFont(10));
    titleTvLabel->setText(title);
}

} // namespace orvo
