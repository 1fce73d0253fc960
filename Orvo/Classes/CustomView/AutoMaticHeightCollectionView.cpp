/*
 * Keeps the intrinsic size of both views in step with their content size by invalidating it when
 * the content may have changed, after which Auto Layout asks for it again.
 */
#include "Classes/CustomView/AutoMaticHeightCollectionView.hpp"

namespace orvo {

using namespace platform;

void AutoMaticHeightCollectionView::layoutSubviews() {
    UICollectionView::layoutSubviews();
    // Matching sizes end the pass here, so a settled view does not invalidate again on every
    // layout.
    if (bounds().size == intrinsicContentSize())
        return;
    // Content 300 high in a frame of 200 gets here; content of 100 in that frame needs the flag
    // below to shrink it.
    if (contentSize().height > frame().height())
        invalidateIntrinsicContentSize();
    if (isDynamicSizeRequired)
        invalidateIntrinsicContentSize();
}

CGSize AutomaticHeightTableView::intrinsicContentSize() const {
    // The content size is only known after a layout pass of the rows.
    const_cast<AutomaticHeightTableView*>(this)->layoutIfNeeded();
    return contentSize();
}

void AutomaticHeightTableView::setContentSize(CGSize size) {
    // The base call comes first, so that the next intrinsic size reads the new value.
    UITableView::setContentSize(size);
    invalidateIntrinsicContentSize();
}

void AutomaticHeightTableView::reloadData() {
    UITableView::reloadData();
    invalidateIntrinsicContentSize();
}

} // namespace orvo
