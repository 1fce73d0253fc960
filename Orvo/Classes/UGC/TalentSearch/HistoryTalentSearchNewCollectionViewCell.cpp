/*
 * Draws one past search as a grey line of text with a delete button at its right edge. showEntry
 * fills both for a row, and layoutSubviews places them from the cell's current size.
 */
#include "Classes/UGC/TalentSearch/HistoryTalentSearchNewCollectionViewCell.hpp"

#include "Classes/CustomView/NibParts.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

#include <optional>
#include <string>

namespace orvo {

namespace {
constexpr double kDeleteSide = 44;
}

HistoryTalentSearchNewCollectionViewCell::HistoryTalentSearchNewCollectionViewCell(
    const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame),
      historyLabel(nibparts::label(platform::UIFont::systemFont(14), platform::UIColor::lightGray(), 1,
                                   platform::NSTextAlignment::left)),
      deleteBtn(nibparts::button("\u2715", platform::UIColor::lightGray(), std::nullopt)) {
    historyLabel->setAccessibilityIdentifier("searchHistory.title");
    deleteBtn->setAccessibilityIdentifier("searchHistory.delete");
    contentView()->addSubview(historyLabel);
    contentView()->addSubview(deleteBtn);
}

void HistoryTalentSearchNewCollectionViewCell::showEntry(const SearchHistoryEntry& entry, int row) {
    // An entry without a title clears the label, so a reused cell doesn't keep the previous row's
    // text.
    const auto title = entry.find("title");
    historyLabel->setText(title == entry.end() ? std::string() : title->second);
    deleteBtn->setTag(row);
}

void HistoryTalentSearchNewCollectionViewCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const double width = bounds().size.width;
    const double height = bounds().size.height;
    // The label stops 8 points short of the button: at a width of 375 it is 375 - 16 - 44 - 8 =
    // 307 wide and ends at 323, and the button starts at 331.
    historyLabel->setFrame({16, (height - 22) / 2, width - 16 - kDeleteSide - 8, 22});
    deleteBtn->setFrame({width - kDeleteSide, (height - kDeleteSide) / 2, kDeleteSide, kDeleteSide});
}

} // namespace orvo
