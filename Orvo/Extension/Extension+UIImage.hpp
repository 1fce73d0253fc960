#pragma once

#include "platform/uikit/UIImage.hpp"

namespace orvo {

// The image's shape filled with one colour, at the image's point size and scale 1; none when the
// image has no pixels to draw.
platform::UIImagePtr recoloured(const platform::UIImage& image, platform::UIColor color);

} // namespace orvo
