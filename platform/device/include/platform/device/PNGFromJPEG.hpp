#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::ImageCodec {

// A JPEG picture decoded and encoded again as PNG: the pixels of decode(jpeg), at encodePNG's
// settings, but as an RGB PNG, since a JPEG's pixels are all opaque.
// `decoded` is false where decode(jpeg) gives nothing (not a JPEG, too large, damaged); `png` is
// empty where the PNG could not be made.
struct PNGFromJPEG {
    bool decoded = false;
    std::optional<std::string> png;
};

// Decodes a strip of rows at a time and hands each strip to the PNG encoder while it is still in
// the cache: the whole picture is never held decoded.
PNGFromJPEG pngFromJPEG(std::string_view jpeg);

} // namespace platform::ImageCodec
