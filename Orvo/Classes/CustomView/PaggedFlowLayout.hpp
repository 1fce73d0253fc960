#pragma once

#include "platform/uikit/UICollectionViewFlowLayout.hpp"

namespace orvo {

// A horizontal flow layout that stops every fling on exactly one item, centred; a fling moves at
// most one item. The page and the last target persist across flings.
class PaggedFlowLayout : public platform::UICollectionViewFlowLayout {
public:
    PaggedFlowLayout() { scrollDirection = platform::UICollectionViewScrollDirection::horizontal; }

    platform::CGPoint targetContentOffset(platform::CGPoint proposed, platform::CGPoint velocity) override;

    platform::CGFloat previousOffset = 0;
    int currentPage = 0;
};

} // namespace orvo
