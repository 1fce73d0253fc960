#pragma once

#include "platform/uikit/UIImage.hpp"

namespace orvo {

// The image's outline in one colour, transparent elsewhere, at scale 1 with as many pixels as the
// image has points (a scale-2 picture comes back with half its pixels a side). A picture with
// pixels uses its alpha as the mask; a catalogue image without pixels comes back as its shape
// filled with the colour. None when the size is not a positive finite number of points.
platform::UIImagePtr filledWithColor(const platform::UIImage& image, platform::UIColor color);

} // namespace orvo
