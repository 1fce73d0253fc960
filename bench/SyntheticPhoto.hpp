#pragma once

// A 4000 x 3000 (12-megapixel) photo-like picture, made the same way every run: smooth gradients
// with fine grain, so that its JPEG and PNG sizes are those of a camera photo.

#include "platform/device/ImageRepresentation.hpp"

#include <cstdint>

namespace bench {

inline platform::UIImagePtr syntheticPhoto() {
    static const platform::UIImagePtr picture = [] {
        platform::Bitmap bitmap;
        bitmap.width = 4000;
        bitmap.height = 3000;
        bitmap.rgba.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
        std::uint32_t grain = 12345;
        std::size_t at = 0;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                grain = grain * 1664525u + 1013904223u;
                const int noise = static_cast<int>(grain >> 28) - 8;
                bitmap.rgba[at++] = static_cast<std::uint8_t>((x * 255 / bitmap.width + noise) & 0xff);
                bitmap.rgba[at++] = static_cast<std::uint8_t>((y * 255 / bitmap.height + noise) & 0xff);
                bitmap.rgba[at++] = static_cast<std::uint8_t>(((x + y) * 127 / 7000 + 64 + noise) & 0xff);
                bitmap.rgba[at++] = 255;
            }
        }
        return platform::makeImage(std::move(bitmap), "photo");
    }();
    return picture;
}

} // namespace bench
