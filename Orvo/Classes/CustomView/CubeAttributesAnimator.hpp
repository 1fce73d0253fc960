#pragma once

#include "Classes/CustomView/AnimatedCollectionViewLayoutAttributes.hpp"

namespace orvo {

// Turns each item about the edge it shares with its neighbour, like the faces of a cube, as the
// items scroll.
struct CubeAttributesAnimator : LayoutAttributesAnimator {
    CubeAttributesAnimator(platform::CGFloat perspective, platform::CGFloat totalAngle)
        : perspective(perspective), totalAngle(totalAngle) {}

    void animate(platform::UICollectionView& collectionView,
                 const AnimatedCollectionViewLayoutAttributes& attributes) override;

    platform::CGFloat perspective;
    platform::CGFloat totalAngle; // radians
};

} // namespace orvo
