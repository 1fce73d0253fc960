/*
 * Builds the viewer's collection view, its layout and the page animator on first use, then returns
 * the same objects on later calls. Asking for the collection pulls in the layout, which in turn
 * pulls in the animator, so layoutType must be set before any of the three is requested.
 */
#include "Classes/UI/Story/IGStoryPreviewView.hpp"

#include "Classes/CustomView/CubeAttributesAnimator.hpp"
#include "Classes/UI/Story/IGStoryPreviewCell.hpp"
#include "platform/uikit/FatalError.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <numbers>

namespace orvo {

const std::shared_ptr<LayoutAttributesAnimator>& IGStoryPreviewView::layoutAnimator() {
    if (!layoutAnimator_) {
        // Only the presence of a type is tested, since cubic is the only one. A new type needs its
        // own branch here, and changing layoutType after this point has no effect because the
        // animator is kept.
        if (!layoutType) {
            platform::fatalError("the story viewer's layout type must be set before its pages");
        }
        // A cube seen from close by, its faces turning through 15 degrees across a page.
        layoutAnimator_ = std::make_shared<CubeAttributesAnimator>(-0.01, std::numbers::pi / 12);
    }
    return layoutAnimator_;
}

const std::shared_ptr<AnimatedCollectionViewLayout>& IGStoryPreviewView::snapsCollectionViewFlowLayout() {
    if (!layout_) {
        layout_ = std::make_shared<AnimatedCollectionViewLayout>();
        layout_->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
        layout_->animator = layoutAnimator();
        // Paging moves by whole view widths, so a gap between pages would push each further page
        // out of line.
        layout_->minimumLineSpacing = 0;
        layout_->minimumInteritemSpacing = 0;
    }
    return layout_;
}

const std::shared_ptr<platform::UICollectionView>& IGStoryPreviewView::snapsCollectionView() {
    if (!collectionView_) {
        // Sized to the main screen when first created, not to this view's bounds.
        collectionView_ = std::make_shared<platform::UICollectionView>(platform::UIScreen::main().bounds(),
                                                                       snapsCollectionViewFlowLayout());
        collectionView_->setBackgroundColor(platform::UIColor::black());
        collectionView_->setShowsHorizontalScrollIndicator(false);
        collectionView_->setShowsVerticalScrollIndicator(false);
        collectionView_->registerClass<IGStoryPreviewCell>(IGStoryPreviewCell::kReuseIdentifier);
        collectionView_->setPagingEnabled(true);
    }
    return collectionView_;
}

} // namespace orvo
