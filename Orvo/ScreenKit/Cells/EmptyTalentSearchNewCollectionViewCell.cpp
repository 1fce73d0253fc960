/*
 * Shows a title and a detail line around the middle of a cell. The constructor makes and attaches
 * the labels, showMessage changes only their texts, and the frames are worked out from the cell's
 * bounds at each layout.
 */
#include "ScreenKit/Cells/EmptyTalentSearchNewCollectionViewCell.hpp"

#include "Classes/CustomView/NibParts.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

namespace orvo {

EmptyTalentSearchNewCollectionViewCell::EmptyTalentSearchNewCollectionViewCell(const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame),
      topLabel(nibparts::label(platform::UIFont::boldSystemFont(16), platform::UIColor::white(), 0)),
      botLabel(nibparts::label(platform::UIFont::systemFont(13), platform::UIColor::lightGray(), 0)) {
    topLabel->setAccessibilityIdentifier("message.title");
    botLabel->setAccessibilityIdentifier("message.detail");
    contentView()->addSubview(topLabel);
    contentView()->addSubview(botLabel);
}

// Replaces both texts, so a reused cell keeps nothing of its last message.
void EmptyTalentSearchNewCollectionViewCell::showMessage(const std::string& title,
                                                         const std::string& detail) {
    topLabel->setText(title);
    botLabel->setText(detail);
}

void EmptyTalentSearchNewCollectionViewCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const double width = bounds().size.width;
    const double height = bounds().size.height;
    // The title sits above the middle, the detail under it.
    topLabel->setFrame({16, height / 2 - 48, width - 32, 48});
    // In a cell 320 wide and 200 high the title takes y 52 to 100 and the detail y 104 to 140,
    // both 288 wide.
    botLabel->setFrame({16, height / 2 + 4, width - 32, 36});
}

} // namespace orvo
