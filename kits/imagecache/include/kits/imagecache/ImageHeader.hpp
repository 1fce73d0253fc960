#pragma once

#include <optional>
#include <string_view>

namespace kits::imagecache {

enum class ImageFormat { png, jpeg, gif };

// What the first bytes of a picture file tell: its kind and its size in pixels.
struct ImageHeader {
    ImageFormat format = ImageFormat::png;
    int width = 0;
    int height = 0;
    bool operator==(const ImageHeader&) const = default;
};

// Reads the size from the start of a PNG, JPEG or GIF file (the start is enough: a range read).
// Lengths in the bytes are never trusted: a header that runs past the end, a zero size or an
// unknown kind gives nothing.
std::optional<ImageHeader> readImageHeader(std::string_view bytes);

} // namespace kits::imagecache
