#include "BitmapPainter.hpp"

#include <cairo.h>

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

// The premultiplied surface of each picture painted, made on its first paint and kept while the
// picture's pixels live: a screen paints the same pictures on every render. Entries whose pixels
// are gone are dropped on the next paint.
class SurfaceCache {
public:
    cairo_surface_t* surfaceFor(const std::shared_ptr<const ImageBitmap>& bitmap) {
        std::lock_guard<std::mutex> lock(mutex_);
        dropExpired();
        Entry& entry = entries_[bitmap.get()];
        if (!entry.surface || entry.pixels.lock() != bitmap) {
            entry.pixels = bitmap;
            entry.surface = makeSurface(*bitmap);
        }
        return cairo_surface_reference(entry.surface.get());
    }

private:
    struct Entry {
        std::weak_ptr<const ImageBitmap> pixels;
        SurfaceHandle surface;
    };

    void dropExpired() {
        for (auto it = entries_.begin(); it != entries_.end();)
            it = it->second.pixels.expired() ? entries_.erase(it) : std::next(it);
    }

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

std::shared_ptr<const ImageBitmap> bitmapOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    auto bitmap = std::make_shared<ImageBitmap>();
    bitmap->width = cairo_image_surface_get_width(surface);
    bitmap->height = cairo_image_surface_get_height(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    bitmap->rgba.resize(static_cast<std::size_t>(bitmap->width) * static_cast<std::size_t>(bitmap->height) *
                        4);
    // One word a pixel in the picture's byte order (red, green, blue, alpha): a word is written whole.
    static_assert(std::endian::native == std::endian::little);
    auto* out = reinterpret_cast<std::uint32_t*>(bitmap->rgba.data());
    for (int y = 0; y < bitmap->height; ++y) {
        // Cairo's rows are whole 32-bit words (the stride is a multiple of four).
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < bitmap->width; ++x, ++out) {
            const std::uint32_t pixel = row[x];
            *out = (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
            // A screen is painted over black, so nearly every pixel is opaque and needs no division.
            if ((pixel >> 24) != 255)
                unpremultiply(reinterpret_cast<std::uint8_t*>(out), pixel >> 24);
        }
    }
    return bitmap;
}

} // namespace platform::detail
