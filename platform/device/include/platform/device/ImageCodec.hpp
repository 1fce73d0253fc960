#pragma once

#include "platform/device/Bitmap.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Picture files in and out, with libpng and libjpeg-turbo. Encoded data is a byte string.
// Decoding refuses pictures larger than kMaxPixels (outside input).
namespace ImageCodec {

inline constexpr long long kMaxPixels = 40'000'000;

// Whether a picture of that size may be decoded.
inline bool decodable(long long width, long long height) {
    return width > 0 && height > 0 && width * height <= kMaxPixels;
}

std::optional<std::string> encodePNG(BitmapView bitmap);
// `quality` from 0 (smallest) to 1 (best), as the phone's JPEG representation takes it.
std::optional<std::string> encodeJPEG(BitmapView bitmap, double quality);
// A PNG or JPEG picture, told apart by its first bytes.
std::optional<Bitmap> decode(std::string_view data);

} // namespace ImageCodec
} // namespace platform
