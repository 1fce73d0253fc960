/*
 * Holds one bold white title label, created in the constructor and fitted to the header again at
 * each layout pass.
 */
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeHeaderCollectionReusableView.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

namespace orvo {

LiveEventHomeHeaderCollectionReusableView::LiveEventHomeHeaderCollectionReusableView(
    const platform::CGRect& frame)
    : platform::UICollectionReusableView(frame) {
    lblTitle = std::make_shared<platform::UILabel>();
    lblTitle->setFont(platform::UIFont::boldSystemFont(16));
    lblTitle->setTextColor(platform::UIColor::white());
    lblTitle->setAccessibilityIdentifier("liveEventHome.header");
    addSubview(lblTitle);
}

void LiveEventHomeHeaderCollectionReusableView::layoutSubviews() {
    platform::UICollectionReusableView::layoutSubviews();
    const auto size = bounds().size;
    // Leaves 12 points on each side: a header 390 wide gets a label 366 wide.
    lblTitle->setFrame({12, 0, size.width - 24, size.height});
}

} // namespace orvo
