/*
 * Builds and combines 2D affine and 3D 4x4 transforms for row vectors: translation sits in the
 * last row, and a product applies its left operand first. The 3D builders assign just the entries
 * they need and rely on a default-constructed matrix for the rest. makeAffine lifts a 2D transform
 * into 3D, and isAffine tests whether a matrix still has that flat form.
 */
#include "platform/uikit/Transform.hpp"

#include <cmath>

namespace platform {

CGAffineTransform CGAffineTransform::makeRotation(CGFloat angle) {
    CGFloat c = std::cos(angle), s = std::sin(angle);
    return {c, s, -s, c, 0, 0};
}

// The receiver acts first and t second, so t also maps the receiver's translation. Moving by 10 in
// x, then scaling by 2, gives tx = 20; the opposite order leaves tx at 10.
CGAffineTransform CGAffineTransform::concatenating(const CGAffineTransform& t) const {
    return {a * t.a + b * t.c, a * t.b + b * t.d,          c * t.a + d * t.c,
            c * t.b + d * t.d, tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
}

CGAffineTransform CGAffineTransform::inverted() const {
    CGFloat det = a * d - b * c;
    // A singular transform has no inverse and comes back unchanged, with no signal to the caller.
    if (det == 0)
        return *this;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

CGRect CGAffineTransform::apply(const CGRect& r) const {
    // A rotated rectangle is no longer axis-aligned, so the result is the box enclosing its four
    // mapped corners.
    CGPoint p[4] = {apply(CGPoint{r.minX(), r.minY()}), apply(CGPoint{r.maxX(), r.minY()}),
                    apply(CGPoint{r.minX(), r.maxY()}), apply(CGPoint{r.maxX(), r.maxY()})};
    CGFloat x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const CGPoint& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

CATransform3D CATransform3D::makeAffine(const CGAffineTransform& t) {
    CATransform3D m;
    m.m11 = t.a;
    m.m12 = t.b;
    m.m21 = t.c;
    m.m22 = t.d;
    m.m41 = t.tx;
    m.m42 = t.ty;
    return m;
}

CATransform3D CATransform3D::makeRotation(CGFloat angle, CGFloat x, CGFloat y, CGFloat z) {
    CGFloat len = std::sqrt(x * x + y * y + z * z);
    // A zero axis has no direction, and normalising it would fill the matrix with NaN.
    if (len == 0)
        return {};
    x /= len;
    y /= len;
    z /= len;
    CGFloat c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    CATransform3D m;
    // For the axis (0, 0, 1) this reduces to m11 = c, m12 = s, m21 = -s, m22 = c, the same as the
    // 2D rotation.
    m.m11 = x * x * t + c;
    m.m12 = x * y * t + z * s;
    m.m13 = x * z * t - y * s;
    m.m21 = x * y * t - z * s;
    m.m22 = y * y * t + c;
    m.m23 = y * z * t + x * s;
    m.m31 = x * z * t + y * s;
    m.m32 = y * z * t - x * s;
    m.m33 = z * z * t + c;
    return m;
}

CATransform3D CATransform3D::makeTranslation(CGFloat tx, CGFloat ty, CGFloat tz) {
    CATransform3D m;
    m.m41 = tx;
    m.m42 = ty;
    m.m43 = tz;
    return m;
}

CATransform3D CATransform3D::makeScale(CGFloat sx, CGFloat sy, CGFloat sz) {
    CATransform3D m;
    m.m11 = sx;
    m.m22 = sy;
    m.m33 = sz;
    return m;
}

// The comparisons are exact, so even a tiny rounding residue in one of these entries makes the
// result false.
bool CATransform3D::isAffine() const {
    return m13 == 0 && m14 == 0 && m23 == 0 && m24 == 0 && m31 == 0 && m32 == 0 && m33 == 1 && m34 == 0 &&
           m43 == 0 && m44 == 1;
}

CATransform3D CATransform3D::concat(const CATransform3D& a, const CATransform3D& b) {
    const CGFloat A[4][4] = {{a.m11, a.m12, a.m13, a.m14},
                             {a.m21, a.m22, a.m23, a.m24},
                             {a.m31, a.m32, a.m33, a.m34},
                             {a.m41, a.m42, a.m43, a.m44}};
    const CGFloat B[4][4] = {{b.m11, b.m12, b.m13, b.m14},
                             {b.m21, b.m22, b.m23, b.m24},
                             {b.m31, b.m32, b.m33, b.m34},
                             {b.m41, b.m42, b.m43, b.m44}};
    CGFloat R[4][4] = {};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                R[i][j] += A[i][k] * B[k][j];
    return {R[0][0], R[0][1], R[0][2], R[0][3], R[1][0], R[1][1], R[1][2], R[1][3],
            R[2][0], R[2][1], R[2][2], R[2][3], R[3][0], R[3][1], R[3][2], R[3][3]};
}

} // namespace platform
