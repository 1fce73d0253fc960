/*
 * Carries the scroll fields through copying and comparing, so a copy keeps its offsets and content
 * view, and attributes that differ in one of them count as different.
 */
#include "Classes/CustomView/AnimatedCollectionViewLayoutAttributes.hpp"

namespace orvo {

using namespace platform;

std::shared_ptr<UICollectionViewLayoutAttributes> AnimatedCollectionViewLayoutAttributes::copy() const {
    return std::make_shared<AnimatedCollectionViewLayoutAttributes>(*this);
}

bool AnimatedCollectionViewLayoutAttributes::isEqual(const UICollectionViewLayoutAttributes& other) const {
    auto* animated = dynamic_cast<const AnimatedCollectionViewLayoutAttributes*>(&other);
    // Plain attributes fail the cast and so are never equal to animated ones; content views are
    // compared by address, not by content.
    return animated && UICollectionViewLayoutAttributes::isEqual(other) &&
           animated->contentView.address() == contentView.address() &&
           animated->scrollDirection == scrollDirection && animated->startOffset == startOffset &&
           animated->middleOffset == middleOffset && animated->endOffset == endOffset;
}

} // namespace orvo
