/*
 * Ties layout constraints to the views they concern and builds them from anchors. An anchor makes
 * a constraint from its item and attribute; activating it adds it to the lists of the views
 * involved, which then share its ownership, and marks them for layout. No frame is computed here:
 * changes only request layout. A layout guide stands for its owning view wherever a view is
 * needed.
 */
#include "platform/uikit/NSLayoutConstraint.hpp"

#include "platform/uikit/FatalError.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UILayoutGuide.hpp"
#include "platform/uikit/UIStackView.hpp"
#include "platform/uikit/UIView.hpp"

#include <algorithm>

namespace platform {
namespace {

// Returns null when the item has neither guide nor view, so callers check the result.
UIView* viewOf(const LayoutItem& item) {
    return item.guide ? &item.guide->owningView() : item.view;
}

const UIView* rootOf(const UIView* view) {
    while (view->superview())
        view = view->superview();
    return view;
}

} // namespace

LayoutItem::LayoutItem(UILayoutGuide* g) : guide(g) {}

NSLayoutConstraint::NSLayoutConstraint(LayoutItem first, NSLayoutAttribute firstAttribute,
                                       NSLayoutRelation relation, std::optional<LayoutItem> second,
                                       NSLayoutAttribute secondAttribute, CGFloat multiplier,
                                       CGFloat constant)
    : first_(first), firstAttribute_(firstAttribute), relation_(relation), second_(second),
      secondAttribute_(secondAttribute), multiplier_(multiplier), constant_(constant) {}

NSLayoutConstraint::~NSLayoutConstraint() = default;

// Null entries are skipped. Constraints are activated one by one in list order.
void NSLayoutConstraint::activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& c : constraints)
        if (c)
            c->setActive(true);
}

void NSLayoutConstraint::deactivate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& c : constraints)
        if (c)
            c->setActive(false);
}

// Repeating the current state does nothing, so a constraint is not listed twice. Activation uses
// shared_from_this, so the constraint must already be owned by a shared_ptr.
void NSLayoutConstraint::setActive(bool active) {
    if (active == active_)
        return;
    UIView* a = viewOf(first_);
    UIView* b = second_ ? viewOf(*second_) : nullptr;
    if (!active) {
        // Marking comes first because the views' lists may hold the last references: once
        // detached, this object may be gone.
        markViewsForLayout();
        detachFromViews();
        return;
    }
    // Without a first view the constraint stays inactive, so a later call can try again.
    if (!a)
        return;
    // Two views share an ancestor exactly when the topmost views above them are the same. The
    // check runs before either list is touched.
    if (b && rootOf(a) != rootOf(b))
        fatalError("Unable to activate constraint with anchors of " + a->typeName() + " and " +
                   b->typeName() + " because they have no common ancestor");
    auto self = shared_from_this();
    a->constraints_.push_back(self);
    // A constraint between two attributes of one view, such as width to height, is listed once.
    if (b && b != a)
        b->constraints_.push_back(self);
    active_ = true;
    markViewsForLayout();
}

void NSLayoutConstraint::detachFromViews() {
    active_ = false;
    auto drop = [this](UIView* view) {
        if (view)
            std::erase_if(view->constraints_, [this](const auto& c) { return c.get() == this; });
    };
    UIView* a = viewOf(first_);
    UIView* b = second_ ? viewOf(*second_) : nullptr;
    // The lists hold the constraint; keep it alive until both are updated.
    std::shared_ptr<NSLayoutConstraint> keep;
    if (a)
        for (const auto& c : a->constraints_)
            if (c.get() == this)
                keep = c;
    drop(a);
    if (b != a)
        drop(b);
}

// On an inactive constraint the value is only stored; activation requests the layout later.
void NSLayoutConstraint::setConstant(CGFloat constant) {
    constant_ = constant;
    if (active_)
        markViewsForLayout();
}

// The superview is marked as well as the view, since a view's frame is resolved while its
// container is laid out.
void NSLayoutConstraint::markViewsForLayout() {
    for (UIView* view : {viewOf(first_), second_ ? viewOf(*second_) : nullptr}) {
        if (!view)
            continue;
        view->setNeedsLayout();
        if (view->superview())
            view->superview()->setNeedsLayout();
        // A stack view is as long as what it arranges: the stacks holding the view grow or shrink
        // with it, and their own containers lay them out again.
        for (UIView* v = view; v && dynamic_cast<UIStackView*>(v->superview()); v = v->superview())
            v->superview()->invalidateIntrinsicContentSize();
    }
}

// A constraint on a guide counts as involving the guide's owning view.
bool NSLayoutConstraint::involves(const UIView* view) const {
    return viewOf(first_) == view || (second_ && viewOf(*second_) == view);
}

// The result is not activated here; it has no effect on layout until setActive or activate is
// called.
ConstraintPtr NSLayoutAnchorBase::make(NSLayoutRelation relation, const NSLayoutAnchorBase& other,
                                       CGFloat multiplier, CGFloat constant) const {
    return std::make_shared<NSLayoutConstraint>(item_, attribute_, relation, other.item_, other.attribute_,
                                                multiplier, constant);
}

// With no second item the constant stands alone: passing 44 on a width anchor means width = 44.
ConstraintPtr NSLayoutDimension::constraint(CGFloat equalToConstant) const {
    return std::make_shared<NSLayoutConstraint>(item_, attribute_, NSLayoutRelation::equal, std::nullopt,
                                                NSLayoutAttribute::none, 1, equalToConstant);
}

ConstraintPtr NSLayoutDimension::constraintGreaterThanOrEqual(CGFloat constant) const {
    return std::make_shared<NSLayoutConstraint>(item_, attribute_, NSLayoutRelation::greaterThanOrEqual,
                                                std::nullopt, NSLayoutAttribute::none, 1, constant);
}

ConstraintPtr NSLayoutDimension::constraintLessThanOrEqual(CGFloat constant) const {
    return std::make_shared<NSLayoutConstraint>(item_, attribute_, NSLayoutRelation::lessThanOrEqual,
                                                std::nullopt, NSLayoutAttribute::none, 1, constant);
}

// Worked out on each call, so it follows changes of bounds and safe area. Bounds of 320 by 480
// with a top inset of 20 give a frame 460 high starting at y = 20.
CGRect UILayoutGuide::layoutFrame() const {
    return owningView_.bounds().inset(owningView_.safeAreaInsets());
}

// The anchors carry the guide itself, not its view, so the constraint still knows that it refers
// to the guide's area.
NSLayoutXAxisAnchor UILayoutGuide::leadingAnchor() {
    return {this, NSLayoutAttribute::leading};
}
NSLayoutXAxisAnchor UILayoutGuide::trailingAnchor() {
    return {this, NSLayoutAttribute::trailing};
}
NSLayoutXAxisAnchor UILayoutGuide::leftAnchor() {
    return {this, NSLayoutAttribute::left};
}
NSLayoutXAxisAnchor UILayoutGuide::rightAnchor() {
    return {this, NSLayoutAttribute::right};
}
NSLayoutXAxisAnchor UILayoutGuide::centerXAnchor() {
    return {this, NSLayoutAttribute::centerX};
}
NSLayoutYAxisAnchor UILayoutGuide::topAnchor() {
    return {this, NSLayoutAttribute::top};
}
NSLayoutYAxisAnchor UILayoutGuide::bottomAnchor() {
    return {this, NSLayoutAttribute::bottom};
}
NSLayoutYAxisAnchor UILayoutGuide::centerYAnchor() {
    return {this, NSLayoutAttribute::centerY};
}
NSLayoutDimension UILayoutGuide::widthAnchor() {
    return {this, NSLayoutAttribute::width};
}
NSLayoutDimension UILayoutGuide::heightAnchor() {
    return {this, NSLayoutAttribute::height};
}

} // namespace platform
