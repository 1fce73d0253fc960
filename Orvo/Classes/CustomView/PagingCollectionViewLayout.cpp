/*
 * Turns the pages' scroll position into a selection progress for each menu cell. A new position
 * only asks the menu for a layout pass. When attributes are requested, the base flow layout
 * computes them and withProgress returns a copy that carries the progress as well.
 */
#include "Classes/CustomView/PagingCollectionViewLayout.hpp"

#include "platform/uikit/UICollectionView.hpp"

#include <algorithm>
#include <cmath>

namespace orvo {

using namespace platform;

std::shared_ptr<UICollectionViewLayoutAttributes> PagingCellLayoutAttributes::copy() const {
    // The copy is made as the derived type, so progress survives when attributes are duplicated.
    auto copied = std::make_shared<PagingCellLayoutAttributes>();
    copyBaseInto(*copied);
    copied->progress = progress;
    return copied;
}

bool PagingCellLayoutAttributes::isEqual(const UICollectionViewLayoutAttributes& other) const {
    const auto* paging = dynamic_cast<const PagingCellLayoutAttributes*>(&other);
    // Progress takes part in equality, so attributes with the same frame but a new progress count
    // as changed.
    return paging != nullptr && paging->progress == progress &&
           UICollectionViewLayoutAttributes::isEqual(other);
}

PagingCollectionViewLayout::PagingCollectionViewLayout() {
    scrollDirection = UICollectionViewScrollDirection::horizontal;
}

void PagingCollectionViewLayout::setPagePosition(CGFloat position) {
    if (position == pagePosition_) {
        return;
    }
    pagePosition_ = position;
    if (auto* menu = collectionView()) {
        menu->setNeedsLayout();
    }
}

std::vector<LayoutAttributesPtr>
PagingCollectionViewLayout::layoutAttributesForElements(const CGRect& rect) const {
    std::vector<LayoutAttributesPtr> elements = UICollectionViewFlowLayout::layoutAttributesForElements(rect);
    for (LayoutAttributesPtr& element : elements) {
        if (element->category == UICollectionElementCategory::cell) {
            element = withProgress(element);
        }
    }
    return elements;
}

LayoutAttributesPtr PagingCollectionViewLayout::layoutAttributesForItem(IndexPath indexPath) const {
    return withProgress(UICollectionViewFlowLayout::layoutAttributesForItem(indexPath));
}

LayoutAttributesPtr PagingCollectionViewLayout::withProgress(const LayoutAttributesPtr& attributes) const {
    if (!attributes) {
        return attributes;
    }
    auto paging = std::make_shared<PagingCellLayoutAttributes>();
    static_cast<UICollectionViewLayoutAttributes&>(*paging) = *attributes;
    // At position 1.25, item 1 gets 0.75, item 2 gets 0.25 and item 3 is clamped from -0.75 to 0.
    paging->progress = std::max(0.0, 1 - std::fabs(pagePosition_ - attributes->indexPath.item));
    return paging;
}

} // namespace orvo
