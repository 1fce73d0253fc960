/*
 * Builds lineup row cells in code, each with a horizontal list filling its content view, and lays
 * a spinner over that list on request. The cell owns one spinner and one holder for its whole
 * life; showing positions and attaches them, while hiding or reuse detaches the holder. The list
 * itself is owned by the view tree and only weakly referenced, so the methods check for it before
 * use.
 */
#include "Classes/UI/Home/Lineup/LineupColCell.hpp"

#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

using platform::CGRect;

void LineupColCell::setupCollectionView(platform::UIColor background, platform::UIEdgeInsets contentInset,
                                        const std::string& cardNibName) {
    setBackgroundColor(background);
    if (auto* list = collectionView.get()) {
        list->setBackgroundColor(background);
        // The card nib must be registered before this call: without it the row gets its colours,
        // but neither the card registration nor the insets.
        if (!platform::UINib::exists(cardNibName)) {
            return;
        }
        list->registerNib(platform::UINib(cardNibName), cardNibName);
        // The layout centres the cards across the row, which is as tall as its cards or taller:
        // only the sideways insets are the row's. Insets above and below the cards would let a
        // vertical drag move the row up and down by them and cut its cards.
        list->setContentInset({0, contentInset.left, 0, contentInset.right});
    }
}

void LineupColCell::showLoadingView() {
    const double width = platform::UIScreen::main().bounds().size.width;
    // Centres the 30-point holder by the screen's width and the cell's current height: 390 by 170
    // gives an origin of 180, 70. The frame is computed again on each call, so a later height is
    // picked up.
    bgLoadingView->setFrame(CGRect{width * 0.5 - 15, bounds().size.height * 0.5 - 15, 30, 30});
    bgLoadingView->setBackgroundColor(platform::UIColor::clear());
    loadingView->setFrame(CGRect{0, 0, 30, 30});
    bgLoadingView->addSubview(loadingView);
    if (auto* list = collectionView.get()) {
        if (auto* parent = list->superview()) {
            // The holder goes into the list's parent, so it lies above the cards and does not
            // scroll with them. Adding it again while it is attached only brings it to the front.
            parent->addSubview(bgLoadingView);
        }
    }
    loadingView->setHidesWhenStopped(true);
    loadingView->startAnimating();
}

void LineupColCell::hideLoadingView() {
    bgLoadingView->removeFromSuperview();
}

void LineupColCell::prepareForReuse() {
    platform::UICollectionViewCell::prepareForReuse();
    hideLoadingView();
}

void LineupColCell::registerNib() {
    registerRowNib<LineupColCell>("LineupColCell");
}

void LineupColCell::registerRowNib(const std::string& name,
                                   std::shared_ptr<LineupColCell> (*make)(platform::CGRect frame)) {
    // The first registration of a name stays; a later call with another cell class under the same
    // name changes nothing.
    if (platform::UINib::exists(name)) {
        return;
    }
    // The function pointer is captured by value because the builder runs after this call has
    // returned.
    platform::UINib::registerNib(name, [make](platform::Object*) {
        // 390 by 170 is only a starting frame; the list's flexible width and height make it follow
        // the content view when the cell is resized.
        auto cell = make(CGRect{0, 0, 390, 170});
        auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
        layout->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
        auto list = std::make_shared<platform::UICollectionView>(cell->contentView()->bounds(), layout);
        list->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
        list->setAccessibilityIdentifier("lineup.row");
        cell->contentView()->addSubview(list);
        cell->collectionView = list;
        return std::vector<std::shared_ptr<platform::UIView>>{cell};
    });
}

} // namespace orvo
