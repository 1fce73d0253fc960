// The image header reader and the decoders take bytes from the network: whatever they get, they
// answer a size or nothing, and never read out of bounds.
#include "kits/imagecache/ImageHeader.hpp"
#include "platform/uikit/UIImage.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto header = kits::imagecache::readImageHeader(bytes);
    if (header && (header->width <= 0 || header->height <= 0))
        __builtin_trap();
    // Decoding is tried on small pictures only, so that each input stays quick.
    if (!header || static_cast<std::int64_t>(header->width) * header->height > 512 * 512)
        return 0;
    auto image = platform::UIImage::decode(bytes);
    if (image && (!image->bitmap() ||
                  image->bitmap()->rgba.size() != static_cast<std::size_t>(image->bitmap()->width) *
                                                      static_cast<std::size_t>(image->bitmap()->height) * 4))
        __builtin_trap();
    return 0;
}
