/*
 * Implements the view tree: ownership of subviews, geometry, layout passes, coordinate conversion,
 * touch lookup and the first responder role. Geometry lives in the backing layer; the setters
 * forward to it, and a size change comes back through layerBoundsDidChange, which resizes subviews
 * and requests layout. Parents own children through shared pointers, while children point back
 * with raw ones, so attaching, removing and destroying must keep both sides and the layer tree in
 * step. Layout requests set a flag on the view and mark its ancestors, which lets a pass visit
 * just the branches that need work.
 */
#include "platform/uikit/UIView.hpp"

#include "AnimationEngine.hpp"
#include "DisplayPass.hpp"
#include "LayoutResolver.hpp"
#include "NibLoading.hpp"
#include "SuperviewMap.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/TypeName.hpp"
#include "platform/uikit/UIGestureRecognizer.hpp"
#include "platform/uikit/UILayoutGuide.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIViewController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <algorithm>

namespace platform {
namespace {

UIUserInterfaceLayoutDirection& appDirection() {
    static UIUserInterfaceLayoutDirection direction = UIUserInterfaceLayoutDirection::leftToRight;
    [[maybe_unused]] static const bool resets =
        resetWithMainLoop([] { direction = UIUserInterfaceLayoutDirection::leftToRight; });
    return direction;
}

// A point of `view`'s bounds space in its superview's coordinates, and back.
CGPoint toSuperview(const UIView& view, CGPoint p) {
    return detail::SuperviewMap::of(view).toSuperview(p);
}

CGPoint fromSuperview(const UIView& view, CGPoint p) {
    return detail::SuperviewMap::of(view).fromSuperview(p);
}

// Stops at the view that has no superview, so the result is in that root's own bounds space and
// its frame plays no part.
CGPoint toRoot(const UIView* view, CGPoint p) {
    for (; view && view->superview(); view = view->superview())
        p = toSuperview(*view, p);
    return p;
}

// From the root down to the view, without collecting the chain (the constraint solver converts
// often).
CGPoint fromRoot(const UIView* view, CGPoint p) {
    if (!view || !view->superview())
        return p;
    // The recursion converts for the ancestors first, because each step needs the point in the
    // superview's space.
    return fromSuperview(*view, fromRoot(view->superview(), p));
}

void collectSubtree(UIView& view, std::vector<UIView*>& out) {
    out.push_back(&view);
    for (const auto& sub : view.subviews())
        collectSubtree(*sub, out);
}

// The subtree is collected before anyone is told, and held weakly, because a didMoveToWindow
// override may add, remove or destroy views. Views destroyed along the way are skipped.
void notifyWindowChange(UIView& view) {
    std::vector<UIView*> subtree;
    collectSubtree(view, subtree);
    std::vector<WeakRef<UIView>> refs(subtree.begin(), subtree.end());
    for (auto& ref : refs)
        if (UIView* v = ref.get())
            v->didMoveToWindow();
}

} // namespace

UIView::UIView(const CGRect& frame) {
    commonInit(frame);
}

UIView::UIView(const NSCoder& coder) {
    commonInit(coder.frame);
}

void UIView::commonInit(const CGRect& frame) {
    layer_ = std::make_shared<CALayer>();
    // The delegate is set before the frame, so that geometry changes have a receiver from the
    // start.
    layer_->setDelegate(this);
    layer_->setFrame(frame);
    layer_->setNeedsDisplay();
    detail::NibLoading::viewCreated(*this);
}

UIView::~UIView() {
    // The constraints are walked through a copy, since detaching one may change the member list.
    auto constraints = constraints_;
    for (const auto& c : constraints)
        c->detachFromViews();
    // Subviews, recognizers and the layer have shared owners and can outlive this view, so their
    // raw pointers back to it must be cleared.
    for (auto& sub : subviews_)
        sub->superview_ = nullptr;
    for (auto& g : gestures_)
        g->view_ = nullptr;
    layer_->setDelegate(nullptr);
}

std::string UIView::typeName() const {
    return plainTypeName(typeid(*this));
}

void UIView::setFrame(const CGRect& frame) {
    layer_->setFrame(frame);
}

void UIView::setBounds(const CGRect& bounds) {
    layer_->setBounds(bounds);
}

void UIView::setCenter(CGPoint center) {
    layer_->setPosition(center);
}

void UIView::setTransform(const CGAffineTransform& transform) {
    layer_->setTransform(CATransform3D::makeAffine(transform));
}

void UIView::layerBoundsDidChange(CALayer& layer, const CGRect& oldBounds) {
    (void)layer;
    CGSize size = bounds().size;
    // A change of origin alone, as in scrolling, ends here without a new layout.
    if (size == oldBounds.size)
        return;
    setNeedsLayout();
    autoresizeSubviews(oldBounds.size);
    if (contentMode_ == UIViewContentMode::redraw)
        setNeedsDisplay();
}

// Spreads the change in size over the flexible parts of each subview. Views placed by constraints,
// or with no flexible part, are left alone.
void UIView::autoresizeSubviews(CGSize old) {
    CGSize now = bounds().size;
    CGFloat dw = now.width - old.width, dh = now.height - old.height;
    for (const auto& sub : subviews_) {
        unsigned mask = sub->autoresizingMask_;
        if (!sub->translatesAutoresizing_ || mask == autoresizingNone)
            continue;
        CGRect f = sub->frame();
        auto distribute = [](CGFloat delta, bool lead, bool size, bool trail, CGFloat& origin,
                             CGFloat& length) {
            int parts = int(lead) + int(size) + int(trail);
            if (parts == 0)
                return;
            // Each flexible part gets an equal share. If the width grows by 30 and the left margin
            // and width are flexible, x and width each grow by 15, which keeps the right margin as
            // it was. A flexible trailing margin needs no code, as it takes up what is left.
            CGFloat share = delta / parts;
            if (lead)
                origin += share;
            if (size)
                length += share;
        };
        distribute(dw, mask & flexibleLeftMargin, mask & flexibleWidth, mask & flexibleRightMargin,
                   f.origin.x, f.size.width);
        distribute(dh, mask & flexibleTopMargin, mask & flexibleHeight, mask & flexibleBottomMargin,
                   f.origin.y, f.size.height);
        sub->setFrame(f);
    }
}

void UIView::setHidden(bool hidden) {
    // Compared before the layer is updated, so the superview is told about real changes only, and
    // by then it can read the new state.
    const bool changed = hidden != isHidden();
    layer_->setHidden(hidden);
    if (changed && superview_)
        superview_->didChangeHiddenOfSubview(this);
}

// The nearest view up the chain with a colour of its own decides, starting with this one; system
// blue is the fallback.
UIColor UIView::tintColor() const {
    for (const UIView* v = this; v; v = v->superview_)
        if (v->tintColor_)
            return *v->tintColor_;
    return UIColor::systemBlue();
}

void UIView::setTintColor(std::optional<UIColor> color) {
    tintColor_ = color;
}

// Searches depth first, this view before its subviews, so with duplicate tags the first in that
// order wins.
UIView* UIView::viewWithTag(int tag) {
    if (tag_ == tag)
        return this;
    for (const auto& sub : subviews_)
        if (UIView* found = sub->viewWithTag(tag))
            return found;
    return nullptr;
}

void UIView::setTranslatesAutoresizingMaskIntoConstraints(bool translates) {
    translatesAutoresizing_ = translates;
    if (superview_)
        superview_->setNeedsLayout();
}

// Content with a fixed direction ignores the application's setting; only the unspecified attribute
// follows it.
UIUserInterfaceLayoutDirection UIView::userInterfaceLayoutDirection(UISemanticContentAttribute attribute) {
    switch (attribute) {
    case UISemanticContentAttribute::forceLeftToRight:
    case UISemanticContentAttribute::playback:
    case UISemanticContentAttribute::spatial:
        return UIUserInterfaceLayoutDirection::leftToRight;
    case UISemanticContentAttribute::forceRightToLeft:
        return UIUserInterfaceLayoutDirection::rightToLeft;
    case UISemanticContentAttribute::unspecified:
        break;
    }
    return appDirection();
}

void UIView::setAppLayoutDirection(UIUserInterfaceLayoutDirection direction) {
    appDirection() = direction;
}

UIUserInterfaceLayoutDirection UIView::effectiveUserInterfaceLayoutDirection() const {
    return userInterfaceLayoutDirection(semanticContentAttribute_);
}

// Climbs to the top of the tree and answers null if that view is not a window, as in a detached
// subtree.
UIWindow* UIView::window() const {
    const UIView* v = this;
    while (v->superview_)
        v = v->superview_;
    return dynamic_cast<UIWindow*>(const_cast<UIView*>(v));
}

// Looks at the window's hidden flag alone; a hidden view further down the chain does not change
// the answer.
bool UIView::isInVisibleWindow() const {
    UIWindow* w = window();
    return w && !w->isHidden();
}

// A view counts as its own descendant, which the checks in attach and removeFromSuperview depend
// on.
bool UIView::isDescendant(const UIView* view) const {
    for (const UIView* v = this; v; v = v->superview_)
        if (v == view)
            return true;
    return false;
}

void UIView::addSubview(std::shared_ptr<UIView> view) {
    std::size_t index = subviews_.size();
    // attach expects the index as it will be once the view has left its old slot. With A, B, C,
    // adding A again gives index 2, and the order becomes B, C, A.
    if (view && view->superview_ == this)
        --index;
    attach(std::move(view), index);
}

void UIView::insertSubview(std::shared_ptr<UIView> view, std::size_t index) {
    attach(std::move(view), index);
}

void UIView::insertSubview(std::shared_ptr<UIView> view, const UIView* belowSubview) {
    auto it = std::find_if(subviews_.begin(), subviews_.end(),
                           [&](const auto& s) { return s.get() == belowSubview; });
    // If the reference view is not a subview, the search ends past the last one and the view goes
    // on top.
    std::size_t index = static_cast<std::size_t>(it - subviews_.begin());
    if (view && view->superview_ == this) {
        auto own = std::find(subviews_.begin(), subviews_.end(), view);
        // Taking the view out from before the target shifts the target down by one. With A, B, C,
        // placing A below C turns index 2 into 1, and the order becomes B, A, C.
        if (own < it)
            --index;
    }
    attach(std::move(view), index);
}

void UIView::insertSubviewAbove(std::shared_ptr<UIView> view, const UIView* aboveSubview) {
    auto it = std::find_if(subviews_.begin(), subviews_.end(),
                           [&](const auto& s) { return s.get() == aboveSubview; });
    std::size_t index =
        it == subviews_.end() ? subviews_.size() : static_cast<std::size_t>(it - subviews_.begin()) + 1;
    if (view && view->superview_ == this) {
        auto own = std::find(subviews_.begin(), subviews_.end(), view);
        if (own < it)
            --index;
    }
    attach(std::move(view), index);
}

// Every insertion ends here. Null, the view itself and any of its ancestors are refused, since a
// cycle would make the walks up the tree endless. A view that is already a subview is just
// reordered: it triggers didAddSubview but no superview or window notices and no layout.
void UIView::attach(std::shared_ptr<UIView> view, std::size_t index) {
    if (!view || view.get() == this || isDescendant(view.get()))
        return;
    bool moved = view->superview_ != this;
    if (!moved) {
        auto it = std::find(subviews_.begin(), subviews_.end(), view);
        subviews_.erase(it);
    } else {
        // Leaving the old superview comes first, because that step cuts outside constraints, gives
        // up the responder role and resets superview_ to null.
        if (view->superview_)
            view->removeFromSuperview();
        view->superview_ = this;
    }
    // Clamped only now, after a reorder has shortened the list; an index that is too large means
    // on top.
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
    // The layer goes below the layer of the subview that now follows it, or on top.
    if (index + 1 < subviews_.size())
        layer_->insertSublayer(view->layer_, subviews_[index + 1]->layer_.get());
    else
        layer_->addSublayer(view->layer_);
    didAddSubview(view.get());
    if (!moved)
        return;
    // A view marked while it was detached could mark ancestors only up to its old root. The new
    // ancestors have to learn of it here, or the layout pass would not reach it.
    if (view->needsLayout_ || view->branchNeedsLayout_)
        view->markBranchNeedsLayout();
    view->didMoveToSuperview();
    setNeedsLayout();
    // Window notices are sent only when the tree hangs in a visible window, and views hear of it
    // before the view controllers do.
    if (view->isInVisibleWindow()) {
        notifyWindowChange(*view);
        UIViewController::viewTreeDidAttach(*view);
        view->setNeedsLayout();
    }
}

void UIView::removeFromSuperview() {
    UIView* parent = superview_;
    if (!parent)
        return;
    auto it = std::find_if(parent->subviews_.begin(), parent->subviews_.end(),
                           [this](const auto& s) { return s.get() == this; });
    if (it == parent->subviews_.end())
        return;
    // The superview may hold the last reference, so this one keeps the view alive until the method
    // ends.
    std::shared_ptr<UIView> self = *it;
    // Visibility is read while the view is still linked, because window() finds nothing
    // afterwards.
    bool wasVisible = isInVisibleWindow();
    if (wasVisible)
        UIViewController::viewTreeWillDetach(*this);
    // The responder must resign before the link is cut, since resigning looks up the window
    // through the superview chain.
    if (UIWindow* w = window())
        if (auto* responder = dynamic_cast<UIView*>(w->firstResponder());
            responder && responder->isDescendant(this))
            responder->resignFirstResponder();

    // Constraints that tie this subtree to views outside it end with the move.
    std::vector<UIView*> subtree;
    collectSubtree(*this, subtree);
    for (UIView* v : subtree) {
        auto constraints = v->constraints_;
        for (const auto& c : constraints) {
            // A constraint survives only if its views all lie in the subtree. One that fixes a
            // label's own width stays, while one that ties the label to a sibling outside is
            // switched off. A first item without a view counts as outside.
            bool inside = c->firstItem().view && c->firstItem().view->isDescendant(this);
            if (c->secondItem() && c->secondItem()->view)
                inside = inside && c->secondItem()->view->isDescendant(this);
            if (!inside)
                c->setActive(false);
        }
    }

    parent->willRemoveSubview(this);
    // The position is looked up again, because the callbacks above may have changed the list and
    // made the earlier iterator invalid.
    it = std::find_if(parent->subviews_.begin(), parent->subviews_.end(),
                      [this](const auto& s) { return s.get() == this; });
    if (it != parent->subviews_.end())
        parent->subviews_.erase(it);
    layer_->removeFromSuperlayer();
    // Cleared before the notices, so that handlers already see the view without a superview or
    // window.
    superview_ = nullptr;
    didMoveToSuperview();
    if (wasVisible)
        notifyWindowChange(*this);
    parent->setNeedsLayout();
}

// Changes the order of views and layers together, without callbacks or a layout request. The local
// copy keeps the view alive between erasing and inserting.
void UIView::bringSubviewToFront(const UIView* view) {
    auto it =
        std::find_if(subviews_.begin(), subviews_.end(), [&](const auto& s) { return s.get() == view; });
    if (it == subviews_.end())
        return;
    auto keep = *it;
    subviews_.erase(it);
    subviews_.push_back(keep);
    layer_->addSublayer(keep->layer_);
}

void UIView::sendSubviewToBack(const UIView* view) {
    auto it =
        std::find_if(subviews_.begin(), subviews_.end(), [&](const auto& s) { return s.get() == view; });
    if (it == subviews_.end())
        return;
    auto keep = *it;
    subviews_.erase(it);
    subviews_.insert(subviews_.begin(), keep);
    // The explicit type selects the overload that takes an index; a plain 0 could also mean a null
    // layer pointer.
    layer_->insertSublayer(keep->layer_, std::size_t{0});
}

// A display pass is scheduled only from a visible window. Elsewhere the flags simply wait, and
// attach makes the request again when the view comes on screen.
void UIView::setNeedsLayout() {
    needsLayout_ = true;
    markBranchNeedsLayout();
    if (isInVisibleWindow())
        detail::DisplayPass::schedule();
}

// Stops at the first ancestor already marked, on the rule that a marked view's ancestors are
// marked too. This keeps repeated requests cheap, and it is why attach has to mark a new chain
// itself.
void UIView::markBranchNeedsLayout() {
    for (UIView* v = superview_; v && !v->branchNeedsLayout_; v = v->superview_)
        v->branchNeedsLayout_ = true;
}

// Layout may request more layout, so passes repeat until nothing is marked. The limit of eight
// ends the loop for views that mark themselves again each time, and their flags stay set.
void UIView::layoutIfNeeded() {
    for (int pass = 0; pass < 8; ++pass) {
        layoutTree();
        if (!needsLayout_ && !branchNeedsLayout_)
            break;
    }
}

void UIView::layoutTree() {
    if (needsLayout_) {
        // Cleared before the work, so that a request made during layoutSubviews survives for the
        // next pass.
        needsLayout_ = false;
        UIViewController* controller = viewController_.get();
        if (controller)
            controller->viewDidLayout(true);
        layoutSubviews();
        // The controller is fetched again because layout may have replaced or destroyed it; the
        // closing call goes only to the one that got the opening call.
        if (UIViewController* c = viewController_.get(); c && c == controller)
            c->viewDidLayout(false);
    }
    // Cleared before the walk: a view marked during it marks this branch again, and the pass that
    // follows walks it.
    if (!branchNeedsLayout_)
        return;
    branchNeedsLayout_ = false;
    // Laying out one child can remove or destroy another, so the children are held weakly and
    // checked for still belonging here before each visit.
    std::vector<WeakRef<UIView>> children;
    for (const auto& sub : subviews_)
        if (sub->needsLayout_ || sub->branchNeedsLayout_)
            children.emplace_back(sub);
    for (auto& child : children)
        if (UIView* v = child.get(); v && v->superview_ == this)
            v->layoutTree();
}

void UIView::layoutSubviews() {
    LayoutResolver::resolveSubviews(*this);
}

CGSize UIView::sizeThatFits(CGSize size) const {
    (void)size;
    // The default answer is the current size, so sizeToFit changes nothing unless a subclass
    // overrides this method.
    return bounds().size;
}

void UIView::sizeToFit() {
    CGSize size = sizeThatFits(bounds().size);
    CGRect f = frame();
    setFrame({f.origin, size});
}

// The superview is marked rather than this view, as it is the superview's layout that places and
// sizes this one.
void UIView::invalidateIntrinsicContentSize() {
    if (superview_)
        superview_->setNeedsLayout();
}

// Starts from the window's safe rectangle and narrows it by the extra insets of each view
// controller found on the way up, all in window coordinates. The result is how far that rectangle
// cuts into this view. If the safe top is 50 and the view starts at 20, its top inset is 30; a
// view that starts at 80 gets 0.
UIEdgeInsets UIView::safeAreaInsets() const {
    UIWindow* w = window();
    if (!w)
        return {};
    CGRect safe = w->bounds().inset(w->windowSafeAreaInsets());
    CGFloat top = safe.minY(), left = safe.minX(), bottom = safe.maxY(), right = safe.maxX();
    for (const UIView* v = this; v; v = v->superview_) {
        UIViewController* vc = v->viewController_.get();
        if (!vc)
            continue;
        UIEdgeInsets extra = vc->containerSafeAreaInsets_;
        extra.top += vc->additionalSafeAreaInsets_.top;
        extra.left += vc->additionalSafeAreaInsets_.left;
        extra.bottom += vc->additionalSafeAreaInsets_.bottom;
        extra.right += vc->additionalSafeAreaInsets_.right;
        if (extra == UIEdgeInsets{})
            continue;
        CGRect r = v->convert(v->bounds(), w);
        top = std::max(top, r.minY() + extra.top);
        left = std::max(left, r.minX() + extra.left);
        bottom = std::min(bottom, r.maxY() - extra.bottom);
        right = std::min(right, r.maxX() - extra.right);
    }
    CGRect mine = convert(bounds(), w);
    // The inner maximum guards against a negative size, for which std::clamp would have its limits
    // in the wrong order.
    auto clamp = [](CGFloat v, CGFloat hi) { return std::clamp(v, 0.0, std::max(0.0, hi)); };
    return {clamp(top - mine.minY(), mine.height()), clamp(left - mine.minX(), mine.width()),
            clamp(mine.maxY() - bottom, mine.height()), clamp(mine.maxX() - right, mine.width())};
}

// Created on first request and then kept, so constraints made at different times refer to the same
// guide.
UILayoutGuide& UIView::safeAreaLayoutGuide() {
    if (!safeAreaGuide_)
        safeAreaGuide_ = std::make_unique<UILayoutGuide>(*this);
    return *safeAreaGuide_;
}

// The anchors just pair the view with an attribute. Leading and trailing are passed on as they
// are, so no layout direction is fixed at this point.
NSLayoutXAxisAnchor UIView::leadingAnchor() {
    return {this, NSLayoutAttribute::leading};
}
NSLayoutXAxisAnchor UIView::trailingAnchor() {
    return {this, NSLayoutAttribute::trailing};
}
NSLayoutXAxisAnchor UIView::leftAnchor() {
    return {this, NSLayoutAttribute::left};
}
NSLayoutXAxisAnchor UIView::rightAnchor() {
    return {this, NSLayoutAttribute::right};
}
NSLayoutXAxisAnchor UIView::centerXAnchor() {
    return {this, NSLayoutAttribute::centerX};
}
NSLayoutYAxisAnchor UIView::topAnchor() {
    return {this, NSLayoutAttribute::top};
}
NSLayoutYAxisAnchor UIView::bottomAnchor() {
    return {this, NSLayoutAttribute::bottom};
}
NSLayoutYAxisAnchor UIView::centerYAnchor() {
    return {this, NSLayoutAttribute::centerY};
}
NSLayoutDimension UIView::widthAnchor() {
    return {this, NSLayoutAttribute::width};
}
NSLayoutDimension UIView::heightAnchor() {
    return {this, NSLayoutAttribute::height};
}

// Goes up to the root and down again, so both views need a common root. A null target leaves the
// point in root coordinates.
CGPoint UIView::convert(CGPoint point, const UIView* to) const {
    CGPoint root = toRoot(this, point);
    return to ? fromRoot(to, root) : root;
}

CGPoint UIView::convertFrom(CGPoint point, const UIView* from) const {
    CGPoint root = from ? toRoot(from, point) : point;
    return fromRoot(this, root);
}

CGRect UIView::convert(const CGRect& rect, const UIView* to) const {
    CGPoint a = convert(CGPoint{rect.minX(), rect.minY()}, to);
    CGPoint b = convert(CGPoint{rect.maxX(), rect.maxY()}, to);
    // A mirroring transform can swap the corners, so they are sorted: x values of 30 and 10 give
    // an origin of 10 and a width of 20.
    return CGRect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

CGRect UIView::convertFrom(const CGRect& rect, const UIView* from) const {
    CGPoint a = convertFrom(CGPoint{rect.minX(), rect.minY()}, from);
    CGPoint b = convertFrom(CGPoint{rect.maxX(), rect.maxY()}, from);
    return CGRect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

UIView* UIView::hitTest(CGPoint point) {
    // A view that fails any of these tests hides its whole subtree from touches, including
    // subviews that reach beyond its bounds.
    if (isHidden() || !userInteractionEnabled_ || alpha() < 0.01 || !pointInside(point))
        return nullptr;
    // Walks from the last subview to the first, since later ones are drawn on top and should
    // receive the touch first.
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        UIView* child = it->get();
        if (UIView* hit = child->hitTest(fromSuperview(*child, point)))
            return hit;
    }
    return this;
}

bool UIView::pointInside(CGPoint point) const {
    return bounds().contains(point);
}

void UIView::addGestureRecognizer(std::shared_ptr<UIGestureRecognizer> recognizer) {
    if (!recognizer)
        return;
    // A recognizer belongs to one view at a time. It must leave the old one before view_ is set,
    // because removal resets that pointer to null.
    if (recognizer->view_ && recognizer->view_ != this)
        recognizer->view_->removeGestureRecognizer(recognizer.get());
    recognizer->view_ = this;
    if (std::find(gestures_.begin(), gestures_.end(), recognizer) == gestures_.end())
        gestures_.push_back(std::move(recognizer));
}

void UIView::removeGestureRecognizer(const UIGestureRecognizer* recognizer) {
    auto it = std::find_if(gestures_.begin(), gestures_.end(),
                           [&](const auto& g) { return g.get() == recognizer; });
    if (it == gestures_.end())
        return;
    (*it)->view_ = nullptr;
    gestures_.erase(it);
}

// Having nothing to end counts as success. Otherwise the responder within this subtree decides,
// and its refusal is passed back.
bool UIView::endEditing(bool force) {
    (void)force;
    UIWindow* w = window();
    if (!w)
        return true;
    auto* responder = dynamic_cast<UIView*>(w->firstResponder());
    if (!responder || !responder->isDescendant(this))
        return true;
    return responder->resignFirstResponder();
}

void UIView::animate(double duration, const std::function<void()>& animations,
                     std::function<void(bool)> completion) {
    detail::AnimationEngine::shared().animate(duration, 0, animations, std::move(completion));
}

void UIView::animate(double duration, double delay, unsigned options, const std::function<void()>& animations,
                     std::function<void(bool)> completion) {
    (void)options;
    detail::AnimationEngine::shared().animate(duration, delay, animations, std::move(completion));
}

// The engine receives the duration, delay and closures; the spring values and options are not
// passed on.
void UIView::animate(double duration, double delay, CGFloat springDamping, CGFloat initialVelocity,
                     unsigned options, const std::function<void()>& animations,
                     std::function<void(bool)> completion) {
    (void)springDamping, (void)initialVelocity, (void)options;
    detail::AnimationEngine::shared().animate(duration, delay, animations, std::move(completion));
}

void UIView::transition(UIView* view, double duration, unsigned options,
                        const std::function<void()>& animations, std::function<void(bool)> completion) {
    (void)view, (void)options;
    detail::AnimationEngine::shared().animate(duration, 0, animations, std::move(completion));
}

void UIView::performWithoutAnimation(const std::function<void()>& actions) {
    detail::AnimationEngine::shared().withoutAnimation(actions);
}

void UIView::setAnimationMode(UIAnimationMode mode) {
    detail::AnimationEngine::shared().setMode(mode);
}

UIAnimationMode UIView::animationMode() {
    return detail::AnimationEngine::shared().mode();
}

// A controller sits between its view and that view's superview in the responder chain.
UIResponder* UIView::nextResponder() const {
    if (UIViewController* vc = viewController_.get())
        return vc;
    return superview_;
}

bool UIView::becomeFirstResponder() {
    if (!canBecomeFirstResponder())
        return false;
    UIWindow* w = window();
    if (!w)
        return false;
    UIResponder* current = w->firstResponder();
    if (current == this)
        return true;
    // The current responder has to let go first. If it refuses, the window's record stays as it is
    // and this view does not take over.
    if (current && !current->resignFirstResponder())
        return false;
    w->setFirstResponder(this);
    return true;
}

// Also returns true when another view holds the role, in which case the window's record is left
// untouched.
bool UIView::resignFirstResponder() {
    UIWindow* w = window();
    if (w && w->firstResponder() == this)
        w->setFirstResponder(nullptr);
    return true;
}

bool UIView::isFirstResponder() const {
    UIWindow* w = window();
    return w && w->firstResponder() == this;
}

void UIView::displayLayer(CALayer& layer) {
    (void)layer;
    draw(bounds());
}

} // namespace platform
