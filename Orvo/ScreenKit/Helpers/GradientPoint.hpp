#pragma once

#include "platform/uikit/CAGradientLayer.hpp"

#include <memory>
#include <vector>

namespace orvo {

// The nine unit points of a gradient layer.
enum class GradientPoint {
    topLeading,
    leading,
    bottomLeading,
    top,
    center,
    bottom,
    topTrailing,
    trailing,
    bottomTrailing,
};

// The point's unit coordinates (x, y).
platform::CGPoint point(GradientPoint gradientPoint);

// A new gradient layer from `start` to `end` with the colours at locations 0, 1, 2, ...
std::shared_ptr<platform::CAGradientLayer> makeGradientLayer(GradientPoint start, GradientPoint end,
                                                             std::vector<platform::UIColor> colors,
                                                             platform::CAGradientLayer::Type type);

} // namespace orvo
