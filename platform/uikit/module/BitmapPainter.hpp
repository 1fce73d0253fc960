#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/UIImage.hpp"

#include <cstddef>
#include <memory>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace platform::detail {

// Paints decoded pixels scaled into `rect` (screenshots of pictures). Their premultiplied copy is
// made on the first paint and kept while each render paints them.
void paintBitmap(cairo_t* cairo, const std::shared_ptr<const ImageBitmap>& bitmap, const CGRect& rect);

// Called when a render has painted everything: drops the copies of the pictures it did not paint.
void endRender();
// How many copies are kept.
std::size_t keptSurfaceCount();

// An ARGB32 surface of the given size that paints into `pixels`' own buffer (one copy of a screen's
// pixels, not two); `pixels` keeps the size. Destroy the surface before reading the pixels.
cairo_surface_t* makeCanvas(ImageBitmap& pixels, int width, int height);

// Turns a canvas' premultiplied pixels into straight RGBA in place, as a PNG writer does it (the
// same values a decoder reads back from the canvas' PNG).
void toStraightRgba(ImageBitmap& pixels);

} // namespace platform::detail
