#pragma once

#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UICollectionViewLayoutAttributes.hpp"

namespace orvo {

// Layout attributes that also say where the item stands in the visible area, for animators.
class AnimatedCollectionViewLayoutAttributes : public platform::UICollectionViewLayoutAttributes {
public:
    platform::WeakRef<platform::UIView> contentView;
    platform::UICollectionViewScrollDirection scrollDirection =
        platform::UICollectionViewScrollDirection::vertical;
    // In item (start, end) or collection view (middle) lengths along the scroll axis; 0 in the
    // middle when the item is centred.
    platform::CGFloat startOffset = 0;
    platform::CGFloat middleOffset = 0;
    platform::CGFloat endOffset = 0;

    std::shared_ptr<platform::UICollectionViewLayoutAttributes> copy() const override;
    bool isEqual(const platform::UICollectionViewLayoutAttributes& other) const override;
};

// Changes an item's look from its attributes as the collection view scrolls.
class LayoutAttributesAnimator {
public:
    virtual ~LayoutAttributesAnimator() = default;
    virtual void animate(platform::UICollectionView& collectionView,
                         const AnimatedCollectionViewLayoutAttributes& attributes) = 0;
};

} // namespace orvo
