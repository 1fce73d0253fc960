#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UICollectionView.hpp"

#include <memory>
#include <optional>

namespace orvo {

class ItemsGridHost;
class RectangleMediumCardCollectionCell;

// The item grid's layout and touch delegate: the size of each cell (a card as high as its texts
// need), the section's insets, spacing, header and loading footer; a tap goes to the grid's taps
// and the end of a scroll to its paging. It holds its grid weakly.
class ItemsGridLayout : public platform::UICollectionViewDelegateFlowLayout {
public:
    explicit ItemsGridLayout(ItemsGridHost* host);
    ~ItemsGridLayout() override;

    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& grid,
                                                platform::IndexPath indexPath) override;
    std::optional<platform::UIEdgeInsets> insetForSection(platform::UICollectionView& grid,
                                                          int section) override;
    std::optional<platform::CGFloat> minimumLineSpacingForSection(platform::UICollectionView& grid,
                                                                  int section) override;
    std::optional<platform::CGSize> referenceSizeForHeader(platform::UICollectionView& grid,
                                                           int section) override;
    std::optional<platform::CGSize> referenceSizeForFooter(platform::UICollectionView& grid,
                                                           int section) override;
    void didSelectItem(platform::UICollectionView& grid, platform::IndexPath indexPath) override;
    void scrollViewWillBeginDragging(platform::UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(platform::UIScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(platform::UIScrollView& scrollView) override;

private:
    void loadMoreIfNeeded();
    // The card the grid measures its cards' heights on (none when it cannot be made).
    RectangleMediumCardCollectionCell* sizingCard();

    platform::WeakRef<ItemsGridHost> host_;
    std::shared_ptr<RectangleMediumCardCollectionCell> sizingCard_;
};

} // namespace orvo
