#pragma once

#include "platform/uikit/CALayer.hpp"
#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/Transform.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIResponder.hpp"
#include "platform/uikit/UIViewAnimation.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class NSLayoutConstraint;
class NSLayoutXAxisAnchor;
class NSLayoutYAxisAnchor;
class NSLayoutDimension;
class UILayoutGuide;
class UIGestureRecognizer;
class UIViewController;
class UIWindow;
struct NSCoder;
class RenderContext;

enum class UIViewContentMode {
    scaleToFill,
    scaleAspectFit,
    scaleAspectFill,
    redraw,
    center,
    top,
    bottom,
    left,
    right,
    topLeft,
    topRight,
    bottomLeft,
    bottomRight,
};

// Which margins and sizes follow the superview's size (a bit set).
enum UIViewAutoresizing : unsigned {
    autoresizingNone = 0,
    flexibleLeftMargin = 1 << 0,
    flexibleWidth = 1 << 1,
    flexibleRightMargin = 1 << 2,
    flexibleTopMargin = 1 << 3,
    flexibleHeight = 1 << 4,
    flexibleBottomMargin = 1 << 5,
};

enum class UISemanticContentAttribute { unspecified, playback, spatial, forceLeftToRight, forceRightToLeft };
enum class UIUserInterfaceLayoutDirection { leftToRight, rightToLeft };

// A rectangle on screen with the state a person sees. Views are owned by std::shared_ptr: a view
// owns its subviews, and refers to its superview without owning it (the pointer is cleared when
// the superview goes away).
class UIView : public UIResponder, public CALayerDelegate, public std::enable_shared_from_this<UIView> {
public:
    static constexpr CGFloat noIntrinsicMetric = -1;

    explicit UIView(const CGRect& frame = {});
    // Created by an interface file (UINib); `coder` carries the frame the file gives.
    explicit UIView(const NSCoder& coder);
    ~UIView() override;
    UIView(const UIView&) = delete;
    UIView& operator=(const UIView&) = delete;

    // The class's plain name ("UILabel", "ErrorView"), for outlines, interface files and reuse ids.
    std::string typeName() const;

    // Geometry (kept in the layer: the frame is the layer's frame, the centre its position).
    CGRect frame() const { return layer_->frame(); }
    virtual void setFrame(const CGRect& frame);
    CGRect bounds() const { return layer_->bounds(); }
    virtual void setBounds(const CGRect& bounds);
    CGPoint center() const { return layer_->position(); }
    void setCenter(CGPoint center);
    CGAffineTransform transform() const { return layer_->transform().affine(); }
    void setTransform(const CGAffineTransform& transform);

    // Appearance.
    const std::shared_ptr<CALayer>& layer() const { return layer_; }
    const std::optional<UIColor>& backgroundColor() const { return layer_->backgroundColor(); }
    virtual void setBackgroundColor(std::optional<UIColor> color) { layer_->setBackgroundColor(color); }
    CGFloat alpha() const { return layer_->opacity(); }
    void setAlpha(CGFloat alpha) { layer_->setOpacity(static_cast<float>(alpha)); }
    bool isHidden() const { return layer_->isHidden(); }
    virtual void setHidden(bool hidden);
    bool clipsToBounds() const { return layer_->masksToBounds(); }
    void setClipsToBounds(bool clips) { layer_->setMasksToBounds(clips); }
    // The view's own tint, or the nearest superview's, or the system blue.
    UIColor tintColor() const;
    void setTintColor(std::optional<UIColor> color);
    UIViewContentMode contentMode() const { return contentMode_; }
    void setContentMode(UIViewContentMode mode) { contentMode_ = mode; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // This view, or the first descendant in depth-first order, with the tag.
    UIView* viewWithTag(int tag);
    const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::string identifier) {
        accessibilityIdentifier_ = std::move(identifier);
    }
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    unsigned autoresizingMask() const { return autoresizingMask_; }
    void setAutoresizingMask(unsigned mask) { autoresizingMask_ = mask; }
    bool translatesAutoresizingMaskIntoConstraints() const { return translatesAutoresizing_; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates);
    UISemanticContentAttribute semanticContentAttribute() const { return semanticContentAttribute_; }
    void setSemanticContentAttribute(UISemanticContentAttribute attribute) {
        semanticContentAttribute_ = attribute;
    }
    // The writing direction of the app, which content with unspecified semantics follows.
    static UIUserInterfaceLayoutDirection userInterfaceLayoutDirection(UISemanticContentAttribute attribute);
    static void setAppLayoutDirection(UIUserInterfaceLayoutDirection direction);
    UIUserInterfaceLayoutDirection effectiveUserInterfaceLayoutDirection() const;

    // Hierarchy. Adding a view that has another superview moves it.
    UIView* superview() const { return superview_; }
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    UIWindow* window() const;
    void addSubview(std::shared_ptr<UIView> view);
    void insertSubview(std::shared_ptr<UIView> view, std::size_t index);
    void insertSubview(std::shared_ptr<UIView> view, const UIView* belowSubview);
    void insertSubviewAbove(std::shared_ptr<UIView> view, const UIView* aboveSubview);
    void removeFromSuperview();
    void bringSubviewToFront(const UIView* view);
    void sendSubviewToBack(const UIView* view);
    bool isDescendant(const UIView* view) const;
    // The view controller whose root view this is, if any.
    UIViewController* owningViewController() const { return viewController_.get(); }

    virtual void didAddSubview(UIView* subview) { (void)subview; }
    virtual void willRemoveSubview(UIView* subview) { (void)subview; }
    // A subview was hidden or shown.
    virtual void didChangeHiddenOfSubview(UIView* subview) { (void)subview; }
    virtual void didMoveToSuperview() {}
    virtual void didMoveToWindow() {}

    // Layout. Laying out runs layoutSubviews, which resolves the constraints of the subviews;
    // subclasses that override it call the base first.
    void setNeedsLayout();
    bool needsLayout() const { return needsLayout_; }
    void layoutIfNeeded();
    virtual void layoutSubviews();
    virtual CGSize sizeThatFits(CGSize size) const;
    void sizeToFit();
    virtual CGSize intrinsicContentSize() const { return {noIntrinsicMetric, noIntrinsicMetric}; }
    // The natural size once layout has fixed the view's width (text that wraps grows taller when
    // narrower); the plain intrinsic size unless the view's height depends on its width.
    virtual CGSize intrinsicContentSize(CGFloat width) const {
        (void)width;
        return intrinsicContentSize();
    }
    void invalidateIntrinsicContentSize();
    void setNeedsUpdateConstraints() { setNeedsLayout(); }
    void updateConstraintsIfNeeded() {}
    UIEdgeInsets safeAreaInsets() const;
    UILayoutGuide& safeAreaLayoutGuide();

    // Constraints (anchors make them; NSLayoutConstraint::activate installs them).
    NSLayoutXAxisAnchor leadingAnchor();
    NSLayoutXAxisAnchor trailingAnchor();
    NSLayoutXAxisAnchor leftAnchor();
    NSLayoutXAxisAnchor rightAnchor();
    NSLayoutXAxisAnchor centerXAnchor();
    NSLayoutYAxisAnchor topAnchor();
    NSLayoutYAxisAnchor bottomAnchor();
    NSLayoutYAxisAnchor centerYAnchor();
    NSLayoutDimension widthAnchor();
    NSLayoutDimension heightAnchor();
    // The active constraints that involve this view or one of its layout guides.
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints() const { return constraints_; }

    // Drawing: draw() runs in the display pass for views that need display (new views, after
    // setNeedsDisplay, after a size change with the redraw content mode).
    void setNeedsDisplay() { layer_->setNeedsDisplay(); }
    virtual void draw(const CGRect& rect) { (void)rect; }

    // Coordinates.
    CGPoint convert(CGPoint point, const UIView* to) const;
    CGPoint convertFrom(CGPoint point, const UIView* from) const;
    CGRect convert(const CGRect& rect, const UIView* to) const;
    CGRect convertFrom(const CGRect& rect, const UIView* from) const;

    // Touches: the deepest visible, interaction-enabled view containing the point (in this view's
    // coordinates), or nullptr.
    virtual UIView* hitTest(CGPoint point);
    virtual bool pointInside(CGPoint point) const;

    void addGestureRecognizer(std::shared_ptr<UIGestureRecognizer> recognizer);
    void removeGestureRecognizer(const UIGestureRecognizer* recognizer);
    const std::vector<std::shared_ptr<UIGestureRecognizer>>& gestureRecognizers() const { return gestures_; }

    // Called once for every view an interface file made, after the file's connections are made.
    virtual void awakeFromNib() {}

    // Ends editing in this view's subtree (the first responder inside it resigns).
    bool endEditing(bool force);

    // The text a person reads on this view (a label's text, a button's title, a field's text or
    // placeholder), for outlines and for finding a view by its text.
    virtual std::optional<std::string> displayedText() const { return std::nullopt; }

    // Animations (see UIAnimationMode). The animations block's changes apply at once; the
    // completion is told whether the animation ran to its end.
    static void animate(double duration, const std::function<void()>& animations,
                        std::function<void(bool)> completion = {});
    static void animate(double duration, double delay, unsigned options,
                        const std::function<void()>& animations, std::function<void(bool)> completion = {});
    static void animate(double duration, double delay, CGFloat springDamping, CGFloat initialVelocity,
                        unsigned options, const std::function<void()>& animations,
                        std::function<void(bool)> completion = {});
    static void transition(UIView* view, double duration, unsigned options,
                           const std::function<void()>& animations,
                           std::function<void(bool)> completion = {});
    static void performWithoutAnimation(const std::function<void()>& actions);
    static void setAnimationMode(UIAnimationMode mode);
    static UIAnimationMode animationMode();

    // UIResponder.
    UIResponder* nextResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool isFirstResponder() const override;

    // CALayerDelegate.
    void displayLayer(CALayer& layer) override;
    void layerBoundsDidChange(CALayer& layer, const CGRect& oldBounds) override;

    // Paints what the view itself shows (text, an image) into a screenshot; the renderer has
    // painted the layer's background already and paints the subviews afterwards.
    virtual void renderContent(RenderContext& context) { (void)context; }

private:
    friend class UIViewController;
    friend class NSLayoutConstraint;
    friend class LayoutResolver;

    void commonInit(const CGRect& frame);
    void attach(std::shared_ptr<UIView> view, std::size_t index);
    void detach(std::size_t index);
    bool isInVisibleWindow() const;
    void autoresizeSubviews(CGSize oldSize);
    void layoutTree();
    // Marks the superviews up to the first one already marked as holding a view that needs layout.
    void markBranchNeedsLayout();

    std::shared_ptr<CALayer> layer_;
    UIView* superview_ = nullptr;
    std::vector<std::shared_ptr<UIView>> subviews_;
    WeakRef<UIViewController> viewController_;
    std::optional<UIColor> tintColor_;
    UIViewContentMode contentMode_ = UIViewContentMode::scaleToFill;
    int tag_ = 0;
    std::string accessibilityIdentifier_;
    bool userInteractionEnabled_ = true;
    unsigned autoresizingMask_ = autoresizingNone;
    bool translatesAutoresizing_ = true;
    UISemanticContentAttribute semanticContentAttribute_ = UISemanticContentAttribute::unspecified;
    bool needsLayout_ = true;
    // A view somewhere below this one needs layout: a layout pass walks only the marked branches.
    bool branchNeedsLayout_ = false;
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints_;
    std::unique_ptr<UILayoutGuide> safeAreaGuide_;
    std::vector<std::shared_ptr<UIGestureRecognizer>> gestures_;
};

} // namespace platform
