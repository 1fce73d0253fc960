#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

using CGFloat = double;

struct CGPoint {
    CGFloat x = 0;
    CGFloat y = 0;
    bool operator==(const CGPoint&) const = default;
};

struct CGSize {
    CGFloat width = 0;
    CGFloat height = 0;
    bool operator==(const CGSize&) const = default;
};

// Insets from each edge of a rectangle; positive values move the edge inwards.
struct UIEdgeInsets {
    CGFloat top = 0;
    CGFloat left = 0;
    CGFloat bottom = 0;
    CGFloat right = 0;
    bool operator==(const UIEdgeInsets&) const = default;
};

// A rectangle in some view's coordinate space. Width and height are expected to be positive; the
// accessors (minX, maxX, ...) work on the standardised rectangle as the phone's do.
struct CGRect {
    CGPoint origin;
    CGSize size;

    constexpr CGRect() = default;
    constexpr CGRect(CGPoint o, CGSize s) : origin(o), size(s) {}
    constexpr CGRect(CGFloat x, CGFloat y, CGFloat w, CGFloat h) : origin{x, y}, size{w, h} {}

    bool operator==(const CGRect&) const = default;

    CGFloat width() const { return std::abs(size.width); }
    CGFloat height() const { return std::abs(size.height); }
    CGFloat minX() const { return std::min(origin.x, origin.x + size.width); }
    CGFloat maxX() const { return std::max(origin.x, origin.x + size.width); }
    CGFloat midX() const { return origin.x + size.width / 2; }
    CGFloat minY() const { return std::min(origin.y, origin.y + size.height); }
    CGFloat maxY() const { return std::max(origin.y, origin.y + size.height); }
    CGFloat midY() const { return origin.y + size.height / 2; }
    CGPoint center() const { return {midX(), midY()}; }

    bool isEmpty() const { return size.width == 0 || size.height == 0; }
    CGRect standardized() const { return {minX(), minY(), width(), height()}; }

    bool contains(CGPoint p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
    bool intersects(const CGRect& r) const {
        return !isEmpty() && !r.isEmpty() && minX() < r.maxX() && r.minX() < maxX() && minY() < r.maxY() &&
               r.minY() < maxY();
    }
    // The common part; an empty rectangle (size 0 by 0) when there is none.
    CGRect intersection(const CGRect& r) const {
        if (!intersects(r))
            return {};
        CGFloat x = std::max(minX(), r.minX());
        CGFloat y = std::max(minY(), r.minY());
        return {x, y, std::min(maxX(), r.maxX()) - x, std::min(maxY(), r.maxY()) - y};
    }
    // The smallest rectangle holding both; a zero rectangle counts like any other (it holds the origin).
    CGRect unionWith(const CGRect& r) const {
        CGFloat x = std::min(minX(), r.minX());
        CGFloat y = std::min(minY(), r.minY());
        return {x, y, std::max(maxX(), r.maxX()) - x, std::max(maxY(), r.maxY()) - y};
    }
    CGRect offsetBy(CGFloat dx, CGFloat dy) const {
        return {origin.x + dx, origin.y + dy, size.width, size.height};
    }
    CGRect insetBy(CGFloat dx, CGFloat dy) const {
        CGRect s = standardized();
        return {s.origin.x + dx, s.origin.y + dy, s.size.width - 2 * dx, s.size.height - 2 * dy};
    }
    CGRect inset(const UIEdgeInsets& i) const {
        CGRect s = standardized();
        return {s.origin.x + i.left, s.origin.y + i.top, s.size.width - i.left - i.right,
                s.size.height - i.top - i.bottom};
    }
};

} // namespace platform
