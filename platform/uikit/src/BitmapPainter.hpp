#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/UIImage.hpp"

typedef struct _cairo cairo_t;

namespace platform::detail {

// Paints decoded pixels scaled into `rect` (screenshots of pictures).
void paintBitmap(cairo_t* cairo, const ImageBitmap& bitmap, const CGRect& rect);

} // namespace platform::detail
