/*
 * Paints straight-alpha RGBA bytes through a temporary Cairo surface: makeSurface converts the
 * pixels, then paintBitmap clips to the target rectangle, scales the surface into it and frees it.
 * The caller's graphics state is saved and restored, but its current path is lost.
 */
#include "BitmapPainter.hpp"

#include <cairo.h>

#include <cstdint>
#include <cstring>

namespace platform::detail {
namespace {

// Cairo's ARGB32: premultiplied, one native 32-bit word a pixel.
cairo_surface_t* makeSurface(const ImageBitmap& bitmap) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const std::uint8_t* source = bitmap.rgba.data();
    for (int y = 0; y < bitmap.height; ++y) {
        auto* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < bitmap.width; ++x, source += 4) {
            const std::uint32_t a = source[3];
            // Cairo expects colour already multiplied by alpha: 200 at alpha 128 becomes 200 * 128
            // / 255 = 100.
            const std::uint32_t r = source[0] * a / 255, g = source[1] * a / 255, b = source[2] * a / 255;
            const std::uint32_t pixel = a << 24 | r << 16 | g << 8 | b;
            std::memcpy(row + static_cast<std::ptrdiff_t>(x) * 4, &pixel, 4);
        }
    }
    // Cairo must be told of pixels written behind its back, or it may use stale content.
    cairo_surface_mark_dirty(surface);
    return surface;
}

} // namespace

void paintBitmap(cairo_t* cairo, const ImageBitmap& bitmap, const CGRect& rect) {
    // makeSurface reads four bytes a pixel without checking, so a 2 by 3 bitmap must hold exactly
    // 24.
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.rgba.size() !=
            static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4)
        return;
    cairo_surface_t* surface = makeSurface(bitmap);
    cairo_save(cairo);
    // cairo_save does not cover the path, so leftovers would otherwise join the clip.
    cairo_new_path(cairo);
    cairo_rectangle(cairo, rect.minX(), rect.minY(), rect.width(), rect.height());
    cairo_clip(cairo);
    cairo_translate(cairo, rect.minX(), rect.minY());
    cairo_scale(cairo, rect.width() / bitmap.width, rect.height() / bitmap.height);
    // The source is fixed to the transform in force when it is set, so this must follow the
    // translate and scale.
    cairo_set_source_surface(cairo, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_paint(cairo);
    cairo_restore(cairo);
    cairo_surface_destroy(surface);
}

} // namespace platform::detail
