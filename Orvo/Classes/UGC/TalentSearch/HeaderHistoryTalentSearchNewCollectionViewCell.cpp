/*
 * Builds a one-line bold white heading, takes its text through showHeader and recomputes the
 * label's frame in each layout pass.
 */
#include "Classes/UGC/TalentSearch/HeaderHistoryTalentSearchNewCollectionViewCell.hpp"

#include "Classes/CustomView/NibParts.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

namespace orvo {

HeaderHistoryTalentSearchNewCollectionViewCell::HeaderHistoryTalentSearchNewCollectionViewCell(
    const platform::CGRect& frame)
    : platform::UICollectionReusableView(frame),
      headerLabel(nibparts::label(platform::UIFont::boldSystemFont(15), platform::UIColor::white(), 1,
                                  platform::NSTextAlignment::left)) {
    headerLabel->setAccessibilityIdentifier("searchHistory.header");
    addSubview(headerLabel);
}

void HeaderHistoryTalentSearchNewCollectionViewCell::showHeader(const std::string& text) {
    headerLabel->setText(text);
}

// The label follows the view's current width, so a resize needs no other code. With margins of 16
// on both sides, a 375-point view gives a 343-point label.
void HeaderHistoryTalentSearchNewCollectionViewCell::layoutSubviews() {
    platform::UICollectionReusableView::layoutSubviews();
    headerLabel->setFrame({16, 12, bounds().size.width - 32, 22});
}

} // namespace orvo
