#pragma once

#include "platform/uikit/CALayer.hpp"

#include <optional>
#include <vector>

namespace platform {

// A layer painted with a gradient between its colours, from startPoint to endPoint (unit
// coordinates of the layer's bounds). Without locations the colours are spread evenly.
class CAGradientLayer : public CALayer {
public:
    enum class Type { axial, radial, conic };

    static std::shared_ptr<CAGradientLayer> make() { return std::make_shared<CAGradientLayer>(); }

    std::vector<UIColor> colors;
    std::optional<std::vector<double>> locations;
    CGPoint startPoint{0.5, 0};
    CGPoint endPoint{0.5, 1};
    Type type = Type::axial;

    const char* kindName() const override { return "CAGradientLayer"; }
};

} // namespace platform
