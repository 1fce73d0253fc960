// Pictures from the network through both decoders, the image views' (UIImage::decode) and the
// device's codec (ImageCodec::decode), under their limits (libjpeg-turbo's progressive scan limit,
// each one's pixel limit): whatever the bytes, nothing crashes, a decoded picture's pixels fill its
// size exactly and stay within its limit, and the two decoders agree on the size of a picture both
// take.
#include "platform/device/ImageCodec.hpp"
#include "platform/uikit/UIImage.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

bool fills(std::int64_t width, std::int64_t height, std::size_t bytes, std::int64_t maxPixels) {
    return width > 0 && height > 0 && width * height <= maxPixels &&
           bytes == static_cast<std::size_t>(width * height * 4);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const platform::UIImagePtr image = platform::UIImage::decode(bytes);
    if (image) {
        const auto& bitmap = image->bitmap();
        check(bitmap != nullptr &&
              fills(bitmap->width, bitmap->height, bitmap->rgba.size(), platform::UIImage::maxDecodedPixels));
        check(image->size().width == bitmap->width && image->size().height == bitmap->height);
    }
    const auto decoded = platform::ImageCodec::decode(bytes);
    if (decoded) {
        check(fills(decoded->width, decoded->height, decoded->rgba.size(), platform::ImageCodec::kMaxPixels));
    }
    if (image && decoded) {
        check(image->bitmap()->width == decoded->width && image->bitmap()->height == decoded->height);
    }
    return 0;
}
