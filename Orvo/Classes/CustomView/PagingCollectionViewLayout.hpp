#pragma once

#include "platform/uikit/UICollectionViewFlowLayout.hpp"

#include <memory>
#include <vector>

namespace orvo {

// A paging menu cell's layout attributes: how far the pages stand at the cell's item, from 0
// (a page or more away) to 1 (its page fills the view).
class PagingCellLayoutAttributes : public platform::UICollectionViewLayoutAttributes {
public:
    platform::CGFloat progress = 0;

    std::shared_ptr<platform::UICollectionViewLayoutAttributes> copy() const override;
    bool isEqual(const platform::UICollectionViewLayoutAttributes& other) const override;
};

// The paging menu's row of cells: a horizontal flow layout whose cells' attributes carry the
// selection progress for the position of the pages below.
class PagingCollectionViewLayout : public platform::UICollectionViewFlowLayout {
public:
    PagingCollectionViewLayout();

    // Where the pages stand, in pages (1.5: half way from the second page to the third); the
    // cells take the new progress at the next layout pass.
    platform::CGFloat pagePosition() const { return pagePosition_; }
    void setPagePosition(platform::CGFloat position);

    std::vector<platform::LayoutAttributesPtr>
    layoutAttributesForElements(const platform::CGRect& rect) const override;
    platform::LayoutAttributesPtr layoutAttributesForItem(platform::IndexPath indexPath) const override;

private:
    platform::LayoutAttributesPtr withProgress(const platform::LayoutAttributesPtr& attributes) const;

    platform::CGFloat pagePosition_ = 0;
};

} // namespace orvo
