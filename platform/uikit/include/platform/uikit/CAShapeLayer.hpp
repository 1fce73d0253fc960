#pragma once

#include "platform/uikit/CALayer.hpp"

#include <optional>

namespace platform {

// A layer that paints a path; used as a mask, only the path's shape counts.
class CAShapeLayer : public CALayer {
public:
    static std::shared_ptr<CAShapeLayer> make() { return std::make_shared<CAShapeLayer>(); }

    std::optional<UIBezierPath> path;
    std::optional<UIColor> fillColor = UIColor::black();
    std::optional<UIColor> strokeColor;
    CGFloat lineWidth = 1;

    const char* kindName() const override { return "CAShapeLayer"; }
};

} // namespace platform
