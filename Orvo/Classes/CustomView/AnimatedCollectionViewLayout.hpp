#pragma once

#include "Classes/CustomView/AnimatedCollectionViewLayoutAttributes.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"

#include <memory>
#include <vector>

namespace orvo {

// A flow layout that, on every layout pass, works out where each visible item stands in the
// visible area and lets an animator turn that into an effect on the item's content view. Every
// scroll step recomputes the attributes, so the effect follows the finger.
class AnimatedCollectionViewLayout : public platform::UICollectionViewFlowLayout {
public:
    std::shared_ptr<LayoutAttributesAnimator> animator;

    // The flow layout's attributes, copied as animated attributes and passed through
    // transformLayoutAttributes; the flow layout's own objects stay as they are.
    std::vector<platform::LayoutAttributesPtr>
    layoutAttributesForElements(const platform::CGRect& rect) const override;
    bool shouldInvalidateLayout(const platform::CGRect& newBounds) const override;

    // Fills in the offsets and content view of `attributes`, runs the animator and returns the
    // same object. Without a collection view the attributes are returned untouched.
    virtual std::shared_ptr<AnimatedCollectionViewLayoutAttributes>
    transformLayoutAttributes(std::shared_ptr<AnimatedCollectionViewLayoutAttributes> attributes) const;
};

} // namespace orvo
