#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Pixels of a picture: 8-bit RGBA, rows top to bottom, no padding.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const Bitmap&) const = default;
};

// Pixels laid out as a Bitmap's that belong to someone else (an image's own pixels, read where
// they are rather than copied).
struct BitmapView {
    int width = 0;
    int height = 0;
    std::span<const std::uint8_t> rgba;

    BitmapView() = default;
    BitmapView(int width, int height, std::span<const std::uint8_t> rgba)
        : width(width), height(height), rgba(rgba) {}
    BitmapView(const Bitmap& bitmap) : BitmapView(bitmap.width, bitmap.height, bitmap.rgba) {}

    bool isEmpty() const { return width <= 0 || height <= 0; }
};

} // namespace platform
