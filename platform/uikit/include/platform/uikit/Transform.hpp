#pragma once

#include "platform/uikit/Geometry.hpp"

namespace platform {

// A 2-D affine transform, row-vector convention: x' = a x + c y + tx, y' = b x + d y + ty.
struct CGAffineTransform {
    CGFloat a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    bool operator==(const CGAffineTransform&) const = default;

    static CGAffineTransform identity() { return {}; }
    static CGAffineTransform makeTranslation(CGFloat x, CGFloat y) { return {1, 0, 0, 1, x, y}; }
    static CGAffineTransform makeScale(CGFloat sx, CGFloat sy) { return {sx, 0, 0, sy, 0, 0}; }
    static CGAffineTransform makeRotation(CGFloat angle);

    bool isIdentity() const { return *this == CGAffineTransform{}; }
    // This transform followed by `t`.
    CGAffineTransform concatenating(const CGAffineTransform& t) const;
    CGAffineTransform translatedBy(CGFloat x, CGFloat y) const {
        return makeTranslation(x, y).concatenating(*this);
    }
    CGAffineTransform scaledBy(CGFloat sx, CGFloat sy) const {
        return makeScale(sx, sy).concatenating(*this);
    }
    CGAffineTransform rotated(CGFloat angle) const { return makeRotation(angle).concatenating(*this); }
    CGAffineTransform inverted() const;

    CGPoint apply(CGPoint p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    CGSize apply(CGSize s) const { return {a * s.width + c * s.height, b * s.width + d * s.height}; }
    // The bounding box of the transformed rectangle.
    CGRect apply(const CGRect& r) const;
};

// A 4 x 4 layer transform in the same row-vector convention (m34 is the perspective entry).
struct CATransform3D {
    CGFloat m11 = 1, m12 = 0, m13 = 0, m14 = 0;
    CGFloat m21 = 0, m22 = 1, m23 = 0, m24 = 0;
    CGFloat m31 = 0, m32 = 0, m33 = 1, m34 = 0;
    CGFloat m41 = 0, m42 = 0, m43 = 0, m44 = 1;

    bool operator==(const CATransform3D&) const = default;

    static CATransform3D identity() { return {}; }
    static CATransform3D makeAffine(const CGAffineTransform& t);
    static CATransform3D makeRotation(CGFloat angle, CGFloat x, CGFloat y, CGFloat z);
    static CATransform3D makeTranslation(CGFloat tx, CGFloat ty, CGFloat tz);
    static CATransform3D makeScale(CGFloat sx, CGFloat sy, CGFloat sz);

    // Entry by entry rather than against a temporary: every conversion between views asks this
    // of each layer on the way to the root.
    bool isIdentity() const {
        return m11 == 1 && m22 == 1 && m33 == 1 && m44 == 1 && m12 == 0 && m13 == 0 && m14 == 0 && m21 == 0 &&
               m23 == 0 && m24 == 0 && m31 == 0 && m32 == 0 && m34 == 0 && m41 == 0 && m42 == 0 && m43 == 0;
    }
    bool isAffine() const;
    // The 2-D part (what a flat drawing of the layer shows).
    CGAffineTransform affine() const { return {m11, m12, m21, m22, m41, m42}; }
    // `a` applied first, then `b`.
    static CATransform3D concat(const CATransform3D& a, const CATransform3D& b);
    // Rotates this transform by `angle` radians about the axis (x, y, z); the rotation is applied first.
    CATransform3D rotated(CGFloat angle, CGFloat x, CGFloat y, CGFloat z) const {
        return concat(makeRotation(angle, x, y, z), *this);
    }
};

} // namespace platform
