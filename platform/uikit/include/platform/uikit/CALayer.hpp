#pragma once

#include "platform/uikit/CAAnimation.hpp"
#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/Transform.hpp"
#include "platform/uikit/UIBezierPath.hpp"
#include "platform/uikit/UIColor.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class CALayer;

// What a view does for its own layer: draws its content and follows changes of its geometry.
class CALayerDelegate : public virtual Object {
public:
    virtual void displayLayer(CALayer& layer) = 0;
    virtual void layerBoundsDidChange(CALayer& layer, const CGRect& oldBounds) = 0;
};

// A rectangle in a tree of layers: geometry (bounds, position, anchor point, transform) and what
// is painted (background, corners, border, shadow, mask, sublayers). Every view has one; views'
// layers are sublayers of their superview's layer, in subview order, and other layers (gradients,
// shapes) can sit among them.
class CALayer : public virtual Object {
public:
    CALayer();
    ~CALayer() override;
    CALayer(const CALayer&) = delete;
    CALayer& operator=(const CALayer&) = delete;

    static std::shared_ptr<CALayer> make() { return std::make_shared<CALayer>(); }

    // Geometry. The frame is derived: the bounds placed so that the anchor point (in unit
    // coordinates of the bounds) sits at `position` in the superlayer, with the transform applied
    // about the anchor point.
    CGRect bounds() const { return bounds_; }
    void setBounds(const CGRect& bounds);
    CGPoint position() const { return position_; }
    void setPosition(CGPoint position);
    CGPoint anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(CGPoint anchorPoint);
    const CATransform3D& transform() const { return transform_; }
    void setTransform(const CATransform3D& transform);
    CGRect frame() const;
    void setFrame(const CGRect& frame);

    // Appearance.
    const std::optional<UIColor>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<UIColor> color);
    CGFloat cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(CGFloat radius);
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool masks) { masksToBounds_ = masks; }
    CGFloat borderWidth() const { return borderWidth_; }
    void setBorderWidth(CGFloat width) { borderWidth_ = width; }
    // Absent means no colour was set; a border is then drawn in black.
    const std::optional<UIColor>& borderColor() const { return borderColor_; }
    void setBorderColor(std::optional<UIColor> color) { borderColor_ = color; }
    float opacity() const { return opacity_; }
    void setOpacity(float opacity);
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }

    const std::optional<UIColor>& shadowColor() const { return shadowColor_; }
    void setShadowColor(std::optional<UIColor> color) { shadowColor_ = color; }
    float shadowOpacity() const { return shadowOpacity_; }
    void setShadowOpacity(float opacity) { shadowOpacity_ = opacity; }
    CGSize shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(CGSize offset) { shadowOffset_ = offset; }
    CGFloat shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(CGFloat radius) { shadowRadius_ = radius; }
    const std::optional<UIBezierPath>& shadowPath() const { return shadowPath_; }
    void setShadowPath(std::optional<UIBezierPath> path) { shadowPath_ = std::move(path); }

    // A layer whose shape clips this one (a shape layer's path).
    const std::shared_ptr<CALayer>& mask() const { return mask_; }
    void setMask(std::shared_ptr<CALayer> mask) { mask_ = std::move(mask); }

    // Tree.
    CALayer* superlayer() const { return superlayer_; }
    const std::vector<std::shared_ptr<CALayer>>& sublayers() const { return sublayers_; }
    void addSublayer(std::shared_ptr<CALayer> layer);
    void insertSublayer(std::shared_ptr<CALayer> layer, std::size_t index);
    void insertSublayer(std::shared_ptr<CALayer> layer, const CALayer* below);
    void insertSublayerAbove(std::shared_ptr<CALayer> layer, const CALayer* above);
    void removeFromSuperlayer();

    // Explicit animations, in the order added.
    struct AddedAnimation {
        std::optional<std::string> key;
        std::shared_ptr<CAAnimation> animation;
    };
    void addAnimation(std::shared_ptr<CAAnimation> animation, std::optional<std::string> key = std::nullopt);
    const std::vector<AddedAnimation>& animations() const { return animations_; }
    // Removes the explicit animations and stops the view animations running on this layer; their
    // completions are told that they did not finish.
    void removeAllAnimations();
    void removeAnimation(const std::string& key);
    // Drops one explicit animation once it has run (the animation engine calls it).
    void removeAnimation(const CAAnimation* animation);

    // Content. A layer with a delegate (its view) asks it to draw when it needs display.
    void setNeedsDisplay() { needsDisplay_ = true; }
    bool needsDisplay() const { return needsDisplay_; }
    void displayIfNeeded();
    void display();
    CALayerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CALayerDelegate* delegate) { delegate_ = delegate; }

    // Time-based layer kinds answer their kind's name ("CALayer", "CAGradientLayer", ...).
    virtual const char* kindName() const { return "CALayer"; }

private:
    void noteChange(const char* key);
    void geometryChanged(const CGRect& oldBounds);

    CGRect bounds_;
    CGPoint position_;
    CGPoint anchorPoint_{0.5, 0.5};
    CATransform3D transform_;

    std::optional<UIColor> backgroundColor_;
    CGFloat cornerRadius_ = 0;
    bool masksToBounds_ = false;
    CGFloat borderWidth_ = 0;
    std::optional<UIColor> borderColor_;
    float opacity_ = 1;
    bool hidden_ = false;
    std::optional<UIColor> shadowColor_ = UIColor::black();
    float shadowOpacity_ = 0;
    CGSize shadowOffset_{0, -3};
    CGFloat shadowRadius_ = 3;
    std::optional<UIBezierPath> shadowPath_;
    std::shared_ptr<CALayer> mask_;

    CALayer* superlayer_ = nullptr;
    std::vector<std::shared_ptr<CALayer>> sublayers_;
    std::vector<AddedAnimation> animations_;
    bool needsDisplay_ = false;
    WeakRef<CALayerDelegate> delegate_;
};

} // namespace platform
