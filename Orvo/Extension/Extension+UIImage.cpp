/*
 * Recolours an image into a one-colour silhouette. filledWithColor checks the size, then either
 * passes the colour on without a bitmap or has maskFilled compute new pixels. Both results keep
 * the image's name and use alwaysOriginal, so a view's tint does not replace the colour.
 */
#include "Extension/Extension+UIImage.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

namespace orvo {

using namespace platform;

namespace {

std::uint8_t channel(double value) {
    // Clamped first, so a component outside 0 to 1 cannot wrap around in the byte; 0.5 gives
    // 127.5, rounded to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

// `bitmap` drawn into width × height as a mask: each pixel takes the colour, its alpha scaled by
// the mask's alpha at the nearest source pixel.
std::shared_ptr<ImageBitmap> maskFilled(const ImageBitmap& bitmap, int width, int height, UIColor color) {
    auto out = std::make_shared<ImageBitmap>();
    out->width = width;
    out->height = height;
    out->rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const std::uint8_t red = channel(color.redComponent()), green = channel(color.greenComponent()),
                       blue = channel(color.blueComponent());
    for (int y = 0; y < height; ++y) {
        // Maps a target row to a source row by integer division: with 4 source rows and 2 target
        // rows, y = 1 reads row 2. Columns work the same way.
        const int sy = std::min(bitmap.height - 1, y * bitmap.height / height);
        for (int x = 0; x < width; ++x) {
            const int sx = std::min(bitmap.width - 1, x * bitmap.width / width);
            // Byte offset of the pixel: rows follow one another without padding, four bytes to a
            // pixel.
            const auto source = (static_cast<std::size_t>(sy) * static_cast<std::size_t>(bitmap.width) +
                                 static_cast<std::size_t>(sx)) *
                                4;
            const auto target = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                 static_cast<std::size_t>(x)) *
                                4;
            out->rgba[target] = red;
            out->rgba[target + 1] = green;
            out->rgba[target + 2] = blue;
            // Source alpha 200 with a colour alpha of 0.5 gives 100. The source's red, green and
            // blue are not read.
            out->rgba[target + 3] =
                static_cast<std::uint8_t>(std::lround(bitmap.rgba[source + 3] * color.alpha()));
        }
    }
    return out;
}

} // namespace

UIImagePtr filledWithColor(const UIImage& image, UIColor color) {
    const CGSize size = image.size();
    constexpr double kLimit = std::numeric_limits<int>::max();
    // Tested while still doubles, because casting a value that does not fit in an int is
    // undefined.
    if (!std::isfinite(size.width) || !std::isfinite(size.height) || size.width >= kLimit ||
        size.height >= kLimit) {
        return nullptr;
    }
    // The cast drops fractions, so a width of 0.5 becomes 0 and is refused below.
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    const auto& bitmap = image.bitmap();
    // A size over the pixel limit takes the same path as a missing bitmap, so no oversized buffer
    // is allocated. The product is taken in 64 bits, where two ints cannot overflow.
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0 ||
        static_cast<std::int64_t>(width) * height > UIImage::maxDecodedPixels) {
        return std::make_shared<const UIImage>(
            image.name(), CGSize{static_cast<double>(width), static_cast<double>(height)}, 1.0,
            UIImage::RenderingMode::alwaysOriginal, color);
    }
    return std::make_shared<const UIImage>(
        image.name(), CGSize{static_cast<double>(width), static_cast<double>(height)}, 1.0,
        UIImage::RenderingMode::alwaysOriginal, std::nullopt, maskFilled(*bitmap, width, height, color));
}

} // namespace orvo
