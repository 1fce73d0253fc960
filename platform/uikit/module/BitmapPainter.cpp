#include "BitmapPainter.hpp"

#include <cairo.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace platform::detail {
namespace {

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfaceHandle = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

// Turns one premultiplied pixel (colour channels already in place) into straight alpha.
void unpremultiply(std::uint8_t* pixel, std::uint32_t alpha) {
    for (int c = 0; c < 3; ++c)
        pixel[c] = alpha == 0 ? 0 : static_cast<std::uint8_t>((pixel[c] * 255u + alpha / 2) / alpha);
}

// Cairo's ARGB32: premultiplied, one native 32-bit word a pixel.
SurfaceHandle makeSurface(const ImageBitmap& bitmap) {
    SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height));
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const std::uint8_t* source = bitmap.rgba.data();
    for (int y = 0; y < bitmap.height; ++y) {
        auto* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < bitmap.width; ++x, source += 4) {
            const std::uint32_t a = source[3];
            const std::uint32_t r = source[0] * a / 255, g = source[1] * a / 255, b = source[2] * a / 255;
            const std::uint32_t pixel = a << 24 | r << 16 | g << 8 | b;
            std::memcpy(row + static_cast<std::ptrdiff_t>(x) * 4, &pixel, 4);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// The premultiplied surface of each picture a render paints, made on its first paint and kept
// until a render ends without painting it: the next render of the same screen (a screenshot after
// its check, a walk's next step) paints the same pictures, while the pictures a screen no longer
// shows (those further down a stack, or only in the image cache) keep no second copy of their
// pixels.
class SurfaceCache {
public:
    cairo_surface_t* surfaceFor(const std::shared_ptr<const ImageBitmap>& bitmap) {
        std::lock_guard<std::mutex> lock(mutex_);
        Entry& entry = entries_[bitmap.get()];
        if (!entry.surface || entry.pixels.lock() != bitmap) {
            entry.pixels = bitmap;
            entry.surface = makeSurface(*bitmap);
        }
        entry.painted = true;
        return cairo_surface_reference(entry.surface.get());
    }

    void dropUnpainted() {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end();) {
            const bool keep = it->second.painted && !it->second.pixels.expired();
            it->second.painted = false;
            it = keep ? std::next(it) : entries_.erase(it);
        }
    }

    std::size_t size() {
        std::lock_guard<std::mutex> lock(mutex_);
        return entries_.size();
    }

private:
    struct Entry {
        std::weak_ptr<const ImageBitmap> pixels;
        SurfaceHandle surface;
        bool painted = false;
    };

    std::mutex mutex_;
    std::map<const ImageBitmap*, Entry> entries_;
};

SurfaceCache& surfaceCache() {
    static SurfaceCache cache;
    return cache;
}

} // namespace

void paintBitmap(cairo_t* cairo, const std::shared_ptr<const ImageBitmap>& bitmap, const CGRect& rect) {
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0 ||
        bitmap->rgba.size() !=
            static_cast<std::size_t>(bitmap->width) * static_cast<std::size_t>(bitmap->height) * 4)
        return;
    SurfaceHandle surface(surfaceCache().surfaceFor(bitmap));
    cairo_save(cairo);
    cairo_new_path(cairo);
    cairo_rectangle(cairo, rect.minX(), rect.minY(), rect.width(), rect.height());
    cairo_clip(cairo);
    cairo_translate(cairo, rect.minX(), rect.minY());
    cairo_scale(cairo, rect.width() / bitmap->width, rect.height() / bitmap->height);
    cairo_set_source_surface(cairo, surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

void endRender() {
    surfaceCache().dropUnpainted();
}

std::size_t keptSurfaceCount() {
    return surfaceCache().size();
}

cairo_surface_t* makeCanvas(ImageBitmap& pixels, int width, int height) {
    pixels.width = std::max(width, 0);
    pixels.height = std::max(height, 0);
    // Cairo's ARGB32 rows are whole words, so the stride is four bytes a pixel (-1 for a width
    // cairo cannot take, which then makes cairo's error surface and no buffer).
    const int stride = std::max(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, pixels.width), 0);
    pixels.rgba.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(pixels.height), 0);
    return cairo_image_surface_create_for_data(pixels.rgba.data(), CAIRO_FORMAT_ARGB32, pixels.width,
                                               pixels.height, stride);
}

void toStraightRgba(ImageBitmap& pixels) {
    // Cairo's native ARGB word lies in memory as blue, green, red, alpha: swapping the first and
    // third bytes in place gives the picture's byte order (red, green, blue, alpha). Byte by byte,
    // with no word copies: the sanitizer build pays a call for each copy of every pixel.
    static_assert(std::endian::native == std::endian::little);
    std::uint8_t* at = pixels.rgba.data();
    for (std::uint8_t* end = at + pixels.rgba.size(); at != end; at += 4) {
        const std::uint8_t blue = at[0];
        at[0] = at[2];
        at[2] = blue;
        // A screen is painted over black, so nearly every pixel is opaque and needs no division.
        if (at[3] != 255)
            unpremultiply(at, at[3]);
    }
}

} // namespace platform::detail
