/*
 * Turns an item's content view by an angle proportional to its distance from the centre. The
 * scroll direction picks the axis, the sign of the offset picks the edge it hangs on, and a short
 * animation carries the view to the new transform.
 */
#include "Classes/CustomView/CubeAttributesAnimator.hpp"

#include "Extension/Extension+UIView.hpp"

#include <cmath>

namespace orvo {

using namespace platform;

void CubeAttributesAnimator::animate(UICollectionView& collectionView,
                                     const AnimatedCollectionViewLayoutAttributes& attributes) {
    (void)collectionView;
    UIView* content = attributes.contentView.get();
    if (!content)
        return;
    CGFloat position = attributes.middleOffset;
    // A full length or more from the centre the transform is reset at once, so a reused content
    // view keeps no old rotation.
    if (std::abs(position) >= 1) {
        content->layer()->setTransform(CATransform3D::identity());
        return;
    }
    bool horizontal = attributes.scrollDirection == UICollectionViewScrollDirection::horizontal;
    CATransform3D transform = CATransform3D::identity();
    // Perspective goes in before the rotation, so the turned face is drawn with depth instead of
    // merely looking narrower.
    transform.m34 = perspective;
    // With a totalAngle of 1.5 radians, a position of 0.5 turns the item by 0.75, and a centred
    // item by 0.
    transform = horizontal ? transform.rotated(position * totalAngle, 0, 1, 0)
                           : transform.rotated(position * totalAngle, -1, 0, 0);
    // Both blocks may run after the cell has gone, so they hold the content view weakly and test
    // it.
    WeakRef<UIView> weak(content);
    UIView::animate(
        0.3,
        [weak, transform] {
            UIView* v = weak.get();
            if (!v)
                return;
            if (!v->subviews().empty())
                v->subviews().front()->setUserInteractionEnabled(false);
            v->layer()->setTransform(transform);
        },
        [weak](bool finished) {
            // The first subview takes touches again only once an animation has run to its end.
            UIView* v = weak.get();
            if (v && finished && !v->subviews().empty())
                v->subviews().front()->setUserInteractionEnabled(true);
        });
    // A horizontal position of 0.25 gives the anchor {0, 0.5}, the left edge; zero or a negative
    // one gives {1, 0.5}, the right edge.
    CGPoint anchor =
        horizontal ? CGPoint{position > 0 ? 0.0 : 1.0, 0.5} : CGPoint{0.5, position > 0 ? 0.0 : 1.0};
    setAnchorPoint(*content, anchor);
}

} // namespace orvo
