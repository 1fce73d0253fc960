#pragma once

#include "platform/uikit/NSLayoutConstraint.hpp"

namespace platform {

// An edge, centre or size of a view or guide, from which constraints are made (inactive; pass
// them to NSLayoutConstraint::activate or call setActive(true)).
class NSLayoutAnchorBase {
public:
    NSLayoutAnchorBase(LayoutItem item, NSLayoutAttribute attribute) : item_(item), attribute_(attribute) {}
    const LayoutItem& item() const { return item_; }
    NSLayoutAttribute attribute() const { return attribute_; }

protected:
    ConstraintPtr make(NSLayoutRelation relation, const NSLayoutAnchorBase& other, CGFloat multiplier,
                       CGFloat constant) const;

    LayoutItem item_;
    NSLayoutAttribute attribute_;
};

// An edge or centre along one axis; constraints tie it only to anchors of the same axis.
template <class Axis> class NSLayoutAxisAnchor : public NSLayoutAnchorBase {
public:
    using NSLayoutAnchorBase::NSLayoutAnchorBase;
    ConstraintPtr constraint(const Axis& equalTo, CGFloat constant = 0) const {
        return make(NSLayoutRelation::equal, equalTo, 1, constant);
    }
    ConstraintPtr constraintGreaterThanOrEqual(const Axis& to, CGFloat constant = 0) const {
        return make(NSLayoutRelation::greaterThanOrEqual, to, 1, constant);
    }
    ConstraintPtr constraintLessThanOrEqual(const Axis& to, CGFloat constant = 0) const {
        return make(NSLayoutRelation::lessThanOrEqual, to, 1, constant);
    }
};

class NSLayoutXAxisAnchor : public NSLayoutAxisAnchor<NSLayoutXAxisAnchor> {
public:
    using NSLayoutAxisAnchor<NSLayoutXAxisAnchor>::NSLayoutAxisAnchor;
};

class NSLayoutYAxisAnchor : public NSLayoutAxisAnchor<NSLayoutYAxisAnchor> {
public:
    using NSLayoutAxisAnchor<NSLayoutYAxisAnchor>::NSLayoutAxisAnchor;
};

class NSLayoutDimension : public NSLayoutAnchorBase {
public:
    using NSLayoutAnchorBase::NSLayoutAnchorBase;
    ConstraintPtr constraint(const NSLayoutDimension& equalTo, CGFloat multiplier = 1,
                             CGFloat constant = 0) const {
        return make(NSLayoutRelation::equal, equalTo, multiplier, constant);
    }
    ConstraintPtr constraint(CGFloat equalToConstant) const;
    ConstraintPtr constraintGreaterThanOrEqual(CGFloat constant) const;
    ConstraintPtr constraintLessThanOrEqual(CGFloat constant) const;
};

} // namespace platform
