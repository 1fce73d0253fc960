/*
 * Connects UIImage with raw pixels and with PNG and JPEG data. makeImage and imageWithData build
 * images that carry their pixels; bitmapOf, jpegData and pngData go the other way. An image
 * without pixels is treated as a plain rectangle of its fill colour, so it can be encoded too.
 */
#include "platform/device/ImageRepresentation.hpp"

#include "platform/device/ImageCodec.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform {
namespace {

std::uint8_t channel(double value) {
    // Clamping comes first because a value above 255 would wrap in a byte. 0.8 becomes 204, and
    // 1.2 becomes 255.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

// A picture's pixels are encoded where they are (a photo's are 48 MB); an image without pixels is
// encoded as it is drawn.
template <class Encode> std::optional<std::string> encoded(const UIImage& image, Encode encode) {
    if (const auto& pixels = image.bitmap()) {
        // The view only refers to the image's pixels, so `encode` must finish with them before it
        // returns.
        return encode(BitmapView{pixels->width, pixels->height, pixels->rgba});
    }
    return encode(bitmapOf(image));
}

} // namespace

// The pixels go with the image, where image views and screenshots draw them.
UIImagePtr makeImage(Bitmap bitmap, std::string name) {
    // The size is in points and the scale passed below is 1, so one point is one pixel.
    const CGSize size{static_cast<CGFloat>(bitmap.width), static_cast<CGFloat>(bitmap.height)};
    auto pixels = std::make_shared<ImageBitmap>();
    pixels->width = bitmap.width;
    pixels->height = bitmap.height;
    // Moving hands over the buffer without copying it; the caller's bitmap was taken by value.
    pixels->rgba = std::move(bitmap.rgba);
    return std::make_shared<UIImage>(std::move(name), size, 1, UIImage::RenderingMode::automatic,
                                     std::nullopt, std::move(pixels));
}

UIImagePtr imageWithData(const std::string& data, std::string name) {
    auto bitmap = ImageCodec::decode(data);
    return bitmap ? makeImage(std::move(*bitmap), std::move(name)) : nullptr;
}

Bitmap bitmapOf(const UIImage& image) {
    if (const auto& pixels = image.bitmap()) {
        return Bitmap{pixels->width, pixels->height, pixels->rgba};
    }
    // Points times scale gives pixels: 10.4 points at scale 3 are 31. At least one pixel is kept
    // each way, so an image of size zero still gives a bitmap that can be encoded.
    int width = std::max(1, static_cast<int>(std::lround(image.size().width * image.scale())));
    int height = std::max(1, static_cast<int>(std::lround(image.size().height * image.scale())));
    UIColor fill = image.fillColor().value_or(UIColor::white(0.8));
    Bitmap bitmap{width, height, {}};
    bitmap.rgba.reserve(static_cast<std::size_t>(width) * height * 4);
    for (long i = 0; i < static_cast<long>(width) * height; ++i) {
        bitmap.rgba.insert(bitmap.rgba.end(), {channel(fill.redComponent()), channel(fill.greenComponent()),
                                               channel(fill.blueComponent()), channel(fill.alpha())});
    }
    return bitmap;
}

std::optional<std::string> jpegData(const UIImage& image, double compressionQuality) {
    return encoded(image,
                   [&](BitmapView pixels) { return ImageCodec::encodeJPEG(pixels, compressionQuality); });
}

std::optional<std::string> pngData(const UIImage& image) {
    return encoded(image, [](BitmapView pixels) { return ImageCodec::encodePNG(pixels); });
}

} // namespace platform
