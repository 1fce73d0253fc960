/*
 * Holds a layer's geometry, appearance, sublayers and explicit animations, and reports to the
 * animation engine and the delegate. Property setters call noteChange before they store the value,
 * which lets an enclosing animation block claim the property. A parent owns its sublayers through
 * shared pointers while superlayer_ is a plain back pointer, so the code that edits the tree must
 * keep both sides in step.
 */
#include "platform/uikit/CALayer.hpp"

#include "AnimationEngine.hpp"

#include <algorithm>

namespace platform {

CALayer::CALayer() = default;

CALayer::~CALayer() {
    // Sublayers may be owned elsewhere and outlive this layer, so their back pointers are cleared.
    for (auto& sublayer : sublayers_)
        sublayer->superlayer_ = nullptr;
}

void CALayer::noteChange(const char* key) {
    detail::AnimationEngine::shared().noteChange(*this, key);
}

void CALayer::setBounds(const CGRect& bounds) {
    CGRect old = bounds_;
    // This can interrupt an earlier animation and run its completion at once, which then still
    // sees the old bounds.
    noteChange("bounds");
    bounds_ = bounds;
    if (old != bounds)
        geometryChanged(old);
}

void CALayer::setPosition(CGPoint position) {
    noteChange("position");
    position_ = position;
}

void CALayer::setAnchorPoint(CGPoint anchorPoint) {
    noteChange("anchorPoint");
    anchorPoint_ = anchorPoint;
}

void CALayer::setTransform(const CATransform3D& transform) {
    noteChange("transform");
    transform_ = transform;
}

// Derived from bounds, anchor point, position and transform, not stored. With size 100 by 40,
// anchor (0.5, 0.5), position (60, 30) and no transform, the local origin is (-50, -20) and the
// frame's is (10, 10). The transform is applied around the anchor point, before the offset.
CGRect CALayer::frame() const {
    CGSize size = bounds_.size;
    CGRect local{-anchorPoint_.x * size.width, -anchorPoint_.y * size.height, size.width, size.height};
    CGRect placed = transform_.isIdentity() ? local : transform_.affine().apply(local);
    return placed.offsetBy(position_.x, position_.y);
}

void CALayer::setFrame(const CGRect& frame) {
    CGRect f = frame.standardized();
    if (transform_.isIdentity()) {
        setBounds({bounds_.origin, f.size});
        // The inverse of frame(): a frame at (10, 10) of 100 by 40 with a centred anchor gives
        // position (60, 30). The bounds origin, which scrolls the content, is kept.
        setPosition(
            {f.origin.x + anchorPoint_.x * f.size.width, f.origin.y + anchorPoint_.y * f.size.height});
    } else {
        setPosition(
            {f.origin.x + anchorPoint_.x * f.size.width, f.origin.y + anchorPoint_.y * f.size.height});
    }
}

void CALayer::geometryChanged(const CGRect& oldBounds) {
    if (CALayerDelegate* d = delegate_.get())
        d->layerBoundsDidChange(*this, oldBounds);
}

void CALayer::setBackgroundColor(std::optional<UIColor> color) {
    noteChange("backgroundColor");
    backgroundColor_ = color;
}

void CALayer::setCornerRadius(CGFloat radius) {
    noteChange("cornerRadius");
    cornerRadius_ = radius;
}

void CALayer::setOpacity(float opacity) {
    noteChange("opacity");
    opacity_ = opacity;
}

void CALayer::addSublayer(std::shared_ptr<CALayer> layer) {
    insertSublayer(std::move(layer), sublayers_.size());
}

void CALayer::insertSublayer(std::shared_ptr<CALayer> layer, std::size_t index) {
    if (!layer || layer.get() == this)
        return;
    auto keep = layer;
    if (layer->superlayer_ == this) {
        auto it = std::find(sublayers_.begin(), sublayers_.end(), layer);
        auto position = static_cast<std::size_t>(it - sublayers_.begin());
        sublayers_.erase(it);
        // Taking the layer out shifts those after it down by one. Moving A to index 2 in A, B, C
        // gives B, A, C, so A still lands just before C.
        if (position < index)
            --index;
    } else if (layer->superlayer_) {
        layer->removeFromSuperlayer();
    }
    // Clamped because a caller may pass an index past the end.
    index = std::min(index, sublayers_.size());
    layer->superlayer_ = this;
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), std::move(layer));
}

void CALayer::insertSublayer(std::shared_ptr<CALayer> layer, const CALayer* below) {
    auto it = std::find_if(sublayers_.begin(), sublayers_.end(),
                           [below](const auto& l) { return l.get() == below; });
    // If the reference layer is not a sublayer, the search stops at the end and the layer goes on
    // top.
    insertSublayer(std::move(layer), static_cast<std::size_t>(it - sublayers_.begin()));
}

void CALayer::insertSublayerAbove(std::shared_ptr<CALayer> layer, const CALayer* above) {
    auto it = std::find_if(sublayers_.begin(), sublayers_.end(),
                           [above](const auto& l) { return l.get() == above; });
    std::size_t index =
        it == sublayers_.end() ? sublayers_.size() : static_cast<std::size_t>(it - sublayers_.begin()) + 1;
    insertSublayer(std::move(layer), index);
}

void CALayer::removeFromSuperlayer() {
    CALayer* parent = superlayer_;
    if (!parent)
        return;
    auto it = std::find_if(parent->sublayers_.begin(), parent->sublayers_.end(),
                           [this](const auto& l) { return l.get() == this; });
    if (it == parent->sublayers_.end())
        return;
    // The parent's list may hold the last reference, so this copy keeps the layer alive until
    // superlayer_ is cleared.
    std::shared_ptr<CALayer> self = *it;
    parent->sublayers_.erase(it);
    superlayer_ = nullptr;
}

void CALayer::addAnimation(std::shared_ptr<CAAnimation> animation, std::optional<std::string> key) {
    if (!animation)
        return;
    // An animation replaces the one with the same key; those without a key pile up side by side.
    if (key)
        removeAnimation(*key);
    // The engine keeps only a weak reference, so this list is what keeps the animation alive while
    // it runs.
    animations_.push_back({key, animation});
    detail::AnimationEngine::shared().layerAnimationAdded(*this, animation);
}

void CALayer::removeAllAnimations() {
    // Cleared before cancel, whose completions then find the layer without explicit animations.
    animations_.clear();
    detail::AnimationEngine::shared().cancel(*this);
}

void CALayer::removeAnimation(const std::string& key) {
    std::erase_if(animations_, [&](const AddedAnimation& a) { return a.key == key; });
}

void CALayer::removeAnimation(const CAAnimation* animation) {
    std::erase_if(animations_, [&](const AddedAnimation& a) { return a.animation.get() == animation; });
}

void CALayer::displayIfNeeded() {
    if (needsDisplay_)
        display();
}

void CALayer::display() {
    // Cleared before the delegate draws, so a request for display made meanwhile is not lost.
    needsDisplay_ = false;
    if (CALayerDelegate* d = delegate_.get())
        d->displayLayer(*this);
}

} // namespace platform
