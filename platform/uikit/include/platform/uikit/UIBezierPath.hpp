#pragma once

#include "platform/uikit/Geometry.hpp"

namespace platform {

// The corners of a rectangle, as a set.
enum UIRectCorner : unsigned {
    topLeft = 1 << 0,
    topRight = 1 << 1,
    bottomLeft = 1 << 2,
    bottomRight = 1 << 3,
    allCorners = 0xF,
};

// The shapes the layers use: a rectangle whose chosen corners are rounded by elliptical radii
// (a plain rectangle has none), or an ellipse.
class UIBezierPath {
public:
    enum class Shape { rectangle, ellipse };

    static UIBezierPath rect(const CGRect& rect) { return UIBezierPath(Shape::rectangle, rect, 0, {}); }
    static UIBezierPath roundedRect(const CGRect& rect, CGFloat cornerRadius) {
        return UIBezierPath(Shape::rectangle, rect, allCorners, {cornerRadius, cornerRadius});
    }
    static UIBezierPath roundedRect(const CGRect& rect, unsigned corners, CGSize radii) {
        return UIBezierPath(Shape::rectangle, rect, corners, radii);
    }
    static UIBezierPath oval(const CGRect& rect) { return UIBezierPath(Shape::ellipse, rect, 0, {}); }

    Shape shape() const { return shape_; }
    const CGRect& bounds() const { return rect_; }
    unsigned roundedCorners() const { return corners_; }
    CGSize cornerRadii() const { return radii_; }

    bool operator==(const UIBezierPath&) const = default;

private:
    UIBezierPath(Shape shape, const CGRect& rect, unsigned corners, CGSize radii)
        : shape_(shape), rect_(rect), corners_(corners), radii_(radii) {}

    Shape shape_;
    CGRect rect_;
    unsigned corners_;
    CGSize radii_;
};

using CGPath = UIBezierPath;

} // namespace platform
