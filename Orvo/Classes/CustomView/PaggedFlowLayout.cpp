/*
 * Picks where a drag comes to rest, stepping the stored page by one when velocity and movement
 * since the last target agree.
 */
#include "Classes/CustomView/PaggedFlowLayout.hpp"

#include "platform/uikit/UICollectionView.hpp"

#include <algorithm>

namespace orvo {

using namespace platform;

CGPoint PaggedFlowLayout::targetContentOffset(CGPoint proposed, CGPoint velocity) {
    UICollectionView* collection = collectionView();
    UICollectionViewDataSource* dataSource = collection ? collection->dataSource() : nullptr;
    if (!dataSource)
        return {0, 0};
    int count = dataSource->numberOfItems(*collection, 0);
    CGFloat offset = collection->contentOffset().x;
    if (velocity.x < 0 && offset < previousOffset)
        currentPage = std::max(currentPage - 1, 0);
    else if (velocity.x > 0 && previousOffset < offset)
        currentPage = std::max(std::min(currentPage + 1, count - 1), 0);
    CGFloat width = collection->bounds().width();
    // With items 300 wide, spacing 10 and a view 375 wide, page 2 starts at 620 and the target is
    // 620 - 37.5 = 582.5, leaving 37.5 on each side.
    CGFloat target = (itemSize.width + minimumLineSpacing) * currentPage -
                     ((width - itemSize.width - 2 * minimumLineSpacing) * 0.5 + minimumLineSpacing);
    previousOffset = target;
    return {target, proposed.y};
}

} // namespace orvo
