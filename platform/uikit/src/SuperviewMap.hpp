#pragma once

#include "platform/uikit/CALayer.hpp"
#include "platform/uikit/Transform.hpp"
#include "platform/uikit/UIView.hpp"

namespace platform::detail {

// How a point of a view's bounds space lands in its superview's coordinates, and back: the
// layer's bounds origin, anchor and position, and its transform when it has one. Read once, it
// maps many points with the same arithmetic as reading the layer for each.
struct SuperviewMap {
    double originX = 0, originY = 0;
    double anchorX = 0, anchorY = 0; // the anchor point times the bounds' size
    double positionX = 0, positionY = 0;
    bool transformed = false;
    CGAffineTransform transform;

    static SuperviewMap of(const UIView& view) {
        const CALayer& layer = *view.layer();
        const CGRect b = layer.bounds();
        const CGPoint anchor = layer.anchorPoint();
        const CGPoint position = layer.position();
        SuperviewMap map;
        map.originX = b.origin.x;
        map.originY = b.origin.y;
        map.anchorX = anchor.x * b.size.width;
        map.anchorY = anchor.y * b.size.height;
        map.positionX = position.x;
        map.positionY = position.y;
        map.transformed = !layer.transform().isIdentity();
        if (map.transformed)
            map.transform = layer.transform().affine();
        return map;
    }

    CGPoint toSuperview(CGPoint p) const {
        CGPoint local{p.x - originX - anchorX, p.y - originY - anchorY};
        if (transformed)
            local = transform.apply(local);
        return {local.x + positionX, local.y + positionY};
    }

    CGPoint fromSuperview(CGPoint p) const {
        CGPoint local{p.x - positionX, p.y - positionY};
        if (transformed)
            local = transform.inverted().apply(local);
        return {local.x + originX + anchorX, local.y + originY + anchorY};
    }
};

} // namespace platform::detail
