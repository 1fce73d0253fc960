/*
 * Extends the flow layout so an animator can restyle cells by their scroll position. For each
 * requested rectangle the base attributes are copied into the animated type, given offsets
 * relative to the visible area, and handed to the animator. Every bounds change invalidates the
 * layout, so the offsets follow scrolling.
 */
#include "Classes/CustomView/AnimatedCollectionViewLayout.hpp"

#include "platform/uikit/UICollectionView.hpp"

namespace orvo {

using namespace platform;

std::vector<LayoutAttributesPtr>
AnimatedCollectionViewLayout::layoutAttributesForElements(const CGRect& rect) const {
    std::vector<LayoutAttributesPtr> transformed;
    for (const auto& attributes : UICollectionViewFlowLayout::layoutAttributesForElements(rect)) {
        if (!attributes) {
            continue;
        }
        // Working on a copy leaves the flow layout's own attributes unmodified.
        auto copy = std::dynamic_pointer_cast<AnimatedCollectionViewLayoutAttributes>(attributes->copy());
        if (!copy) {
            // The flow layout makes plain attributes: they are carried over into animated ones.
            copy = std::make_shared<AnimatedCollectionViewLayoutAttributes>();
            // Assigns just the base part; the animated fields keep their defaults.
            static_cast<UICollectionViewLayoutAttributes&>(*copy) = *attributes;
        }
        transformed.push_back(transformLayoutAttributes(std::move(copy)));
    }
    return transformed;
}

bool AnimatedCollectionViewLayout::shouldInvalidateLayout(const CGRect&) const {
    return true;
}

std::shared_ptr<AnimatedCollectionViewLayoutAttributes>
AnimatedCollectionViewLayout::transformLayoutAttributes(
    std::shared_ptr<AnimatedCollectionViewLayoutAttributes> attributes) const {
    UICollectionView* cv = collectionView();
    // Without a collection view there is nothing to measure against, so the attributes go back
    // without offsets or animation.
    if (cv == nullptr) {
        return attributes;
    }
    const CGRect frame = attributes->frame();
    const CGPoint offset = cv->contentOffset();
    const bool horizontal = scrollDirection == UICollectionViewScrollDirection::horizontal;
    const CGFloat length = horizontal ? frame.size.width : frame.size.height;
    const CGFloat visible = horizontal ? cv->frame().size.width : cv->frame().size.height;
    const CGFloat origin = horizontal ? frame.origin.x - offset.x : frame.origin.y - offset.y;
    const CGFloat position = horizontal ? frame.midX() - offset.x : frame.midY() - offset.y;
    // For a 300-point item at 600 in a 300-point view scrolled to 450, origin is 150: start is
    // 0.5, end is -0.5 and middle is 300 / 300 - 0.5 = 0.5. A zero length leaves the start and end
    // offsets as they were.
    if (length != 0) {
        attributes->startOffset = origin / length;
        attributes->endOffset = (origin - visible) / length;
    }
    attributes->scrollDirection = scrollDirection;
    if (visible != 0) {
        attributes->middleOffset = position / visible - 0.5;
    }
    // The pointer doesn't own the view, and it stays null when the item has no cell at the moment,
    // so an animator must allow for that.
    if (!attributes->contentView) {
        if (auto cell = cv->cellForItem(attributes->indexPath)) {
            attributes->contentView = cell->contentView().get();
        }
    }
    if (animator) {
        animator->animate(*cv, *attributes);
    }
    return attributes;
}

} // namespace orvo
