/*
 * Hosts the video grid inside a table row and acts as its data source and delegate. Counts, tiles,
 * sizes and insets are worked out by competitionVideoGrid from listVideo and errorMessage, so this
 * class keeps only the measured height. reloadGrid takes that height, and layoutSubviews and
 * collectionViewHeight use it afterwards. Taps leave through the weak delegate.
 */
#include "Classes/UGC/TalentCompetitionDetail/TalentComVideoTableViewCell.hpp"

#include "Classes/UGC/TalentCompetitionDetail/CompetitionVideoGrid.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <cstdio>

namespace orvo {

TalentComVideoTableViewCell::TalentComVideoTableViewCell()
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, reuseIdentifier) {
    const double grey = 40.0 / 255;
    collectionView =
        competitionVideoGrid::makeGrid("competitionRow.grid", platform::UIColor(grey, grey, grey, 1));
    collectionView->setDataSource(this);
    collectionView->setDelegate(this);
    contentView()->addSubview(collectionView);
    // Measures once with no videos and no error set, so the row has a height before its owner
    // fills it.
    reloadGrid();
}

void TalentComVideoTableViewCell::reloadGrid() {
    const double width = platform::UIScreen::main().bounds().size.width;
    collectionView->reloadData();
    // reloadData alone does not lay the tiles out, so without this pass contentSize could still be
    // that of the former videos.
    collectionView->layoutIfNeeded();
    // As tall as its content: the table scrolls, not the row's grid.
    collectionViewHeight_ = collectionView->contentSize().height;
    collectionView->setFrame({0, 0, width, collectionViewHeight_});
    collectionView->layoutIfNeeded();
    setNeedsLayout();
}

double TalentComVideoTableViewCell::collectionViewHeight() const {
    return collectionViewHeight_;
}

void TalentComVideoTableViewCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    // Only the width follows the row; the height stays as last measured until reloadGrid runs
    // again.
    collectionView->setFrame({0, 0, bounds().size.width, collectionViewHeight_});
}

int TalentComVideoTableViewCell::numberOfItems(platform::UICollectionView&, int) {
    return competitionVideoGrid::itemCount(listVideo, errorMessage);
}

std::shared_ptr<platform::UICollectionViewCell>
TalentComVideoTableViewCell::cellForItem(platform::UICollectionView& grid, platform::IndexPath indexPath) {
    return competitionVideoGrid::tile(grid, indexPath, listVideo, errorMessage, false);
}

std::optional<platform::CGSize> TalentComVideoTableViewCell::sizeForItem(platform::UICollectionView&,
                                                                         platform::IndexPath) {
    // The width is the screen's, the same one reloadGrid measures with, not that of the row.
    return competitionVideoGrid::tileSize(platform::UIScreen::main().bounds().size.width, 310, listVideo,
                                          errorMessage);
}

std::optional<platform::UIEdgeInsets>
TalentComVideoTableViewCell::insetForSection(platform::UICollectionView&, int) {
    return competitionVideoGrid::insets(listVideo);
}

void TalentComVideoTableViewCell::didSelectItem(platform::UICollectionView&, platform::IndexPath indexPath) {
    // A message tile need not have a video behind it, so its tap ends here, before listVideo is
    // indexed.
    if (competitionVideoGrid::showsMessage(listVideo, errorMessage)) {
        return;
    }
    const auto index = static_cast<std::size_t>(indexPath.item);
    // The owner may be gone by now, in which case the tap is only printed. The index passed on is
    // the position in listVideo, counted from 0.
    if (auto* owner = delegate.get()) {
        owner->didSelectCompetitionVideo(listVideo[index].videoID, static_cast<std::int64_t>(index));
    }
    std::printf("index %zu\n", index);
}

} // namespace orvo
