#pragma once

#include <cstdint>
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

} // namespace platform
