/*
 * Turns named gradient points into unit coordinates and builds gradient layers from them. The
 * arithmetic depends on the order of the enumerators, so reordering them moves the points.
 */
#include "ScreenKit/Helpers/GradientPoint.hpp"

namespace orvo {

platform::CGPoint point(GradientPoint gradientPoint) {
    // Columns from leading to trailing, three rows each from top to bottom.
    int index = static_cast<int>(gradientPoint);
    // Integer division gives the column and the remainder the row: bottom is 5, so column 1 and
    // row 2 give (0.5, 1).
    return {0.5 * (index / 3), 0.5 * (index % 3)};
}

std::shared_ptr<platform::CAGradientLayer> makeGradientLayer(GradientPoint start, GradientPoint end,
                                                             std::vector<platform::UIColor> colors,
                                                             platform::CAGradientLayer::Type type) {
    auto layer = platform::CAGradientLayer::make();
    layer->startPoint = point(start);
    layer->endPoint = point(end);
    std::vector<double> locations;
    // Must run before the colours are moved into the layer, as it needs their count.
    for (std::size_t index = 0; index < colors.size(); ++index) {
        locations.push_back(static_cast<double>(index));
    }
    layer->colors = std::move(colors);
    layer->locations = std::move(locations);
    layer->type = type;
    return layer;
}

} // namespace orvo
