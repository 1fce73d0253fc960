#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/UIImage.hpp"

#include <memory>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace platform::detail {

// Paints decoded pixels scaled into `rect` (screenshots of pictures). Their premultiplied copy is
// made once and kept while the pixels live.
void paintBitmap(cairo_t* cairo, const std::shared_ptr<const ImageBitmap>& bitmap, const CGRect& rect);

// An ARGB32 image surface's pixels, unpremultiplied as a PNG writer does it (the same values a
// decoder reads back from the surface's PNG).
std::shared_ptr<const ImageBitmap> bitmapOf(cairo_surface_t* surface);

} // namespace platform::detail
