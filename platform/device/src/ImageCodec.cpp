/*
 * Turns PNG and JPEG data into RGBA pixels and back, through libpng's simplified interface and
 * TurboJPEG. decode picks the decoder from the first bytes, and each decoder checks the size in
 * the header before it allocates any pixels. The encoders first check that the buffer matches the
 * stated size. Failures of the libraries come back as nullopt, and library handles and buffers are
 * released on those paths too.
 */
#include "platform/device/ImageCodec.hpp"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform::ImageCodec {
namespace {

bool valid(BitmapView bitmap) {
    // The libraries get only a pointer and the dimensions, so a shorter buffer would be read past
    // its end. A 2 by 3 picture needs exactly 24 bytes.
    return !bitmap.isEmpty() &&
           bitmap.rgba.size() == static_cast<std::size_t>(bitmap.width) * bitmap.height * 4;
}

std::optional<Bitmap> decodePNG(std::string_view data) {
    png_image image{};
    // libpng checks this field, so it must be set before the first call on the image.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) {
        return std::nullopt;
    }
    // Only the header has been read so far; refusing here keeps a small file that claims huge
    // dimensions from causing a huge allocation. The read is then abandoned, so its state must be
    // freed by hand.
    if (!decodable(image.width, image.height)) {
        png_image_free(&image);
        return std::nullopt;
    }
    // The format must be chosen before PNG_IMAGE_SIZE, which computes the buffer from it: four
    // bytes a pixel here, whatever the file itself stores.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    bitmap.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bitmap.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return bitmap;
}

using TurboHandle = std::unique_ptr<void, int (*)(tjhandle)>;

std::optional<Bitmap> decodeJPEG(std::string_view data) {
    // The unique_ptr destroys the decompressor on each return below.
    TurboHandle handle(tjInitDecompress(), tjDestroy);
    if (!handle) {
        return std::nullopt;
    }
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    if (tjDecompressHeader3(handle.get(), bytes, data.size(), &width, &height, &subsampling, &colorspace) !=
            0 ||
        !decodable(width, height)) {
        return std::nullopt;
    }
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    // Past libjpeg-turbo's limit of progressive scans (500) the file is refused.
    if (tjDecompress2(handle.get(), bytes, data.size(), bitmap.rgba.data(), width, 0, height, TJPF_RGBA,
                      TJFLAG_ACCURATEDCT | TJFLAG_LIMITSCANS) != 0) {
        return std::nullopt;
    }
    return bitmap;
}

} // namespace

std::optional<std::string> encodePNG(BitmapView bitmap) {
    if (!valid(bitmap)) {
        return std::nullopt;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width);
    image.height = static_cast<png_uint_32>(bitmap.height);
    image.format = PNG_FORMAT_RGBA;
    // Unfiltered rows at a low compression level: the pictures encoded here are photos on their
    // way to a page, where a few per cent of size costs less than seconds of compression.
    image.flags = PNG_IMAGE_FLAG_FAST;
    // One pass into a buffer of the largest size the picture can take; asking libpng for the size
    // first would compress the whole picture twice.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    // The buffer is left uninitialised, as filling the worst-case size would be wasted work. The
    // write call then lowers `size` to the bytes really written, and only those are copied out.
    auto buffer = std::make_unique_for_overwrite<char[]>(size);
    if (!png_image_write_to_memory(&image, buffer.get(), &size, 0, bitmap.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return std::string(buffer.get(), size);
}

std::optional<std::string> encodeJPEG(BitmapView bitmap, double quality) {
    if (!valid(bitmap)) {
        return std::nullopt;
    }
    TurboHandle handle(tjInitCompress(), tjDestroy);
    if (!handle) {
        return std::nullopt;
    }
    // The 0 to 1 quality becomes TurboJPEG's 1 to 100: 0.8 gives 80, 0 gives 1 and 1.5 gives 100.
    int level = std::clamp(static_cast<int>(std::lround(quality * 100)), 1, 100);
    // A null buffer and zero size make TurboJPEG allocate the output itself, which is why tjFree
    // has to release it, after a failure as well.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    int result = tjCompress2(handle.get(), bitmap.rgba.data(), bitmap.width, 0, bitmap.height, TJPF_RGBA,
                             &buffer, &size, TJSAMP_420, level, TJFLAG_ACCURATEDCT);
    std::optional<std::string> out;
    if (result == 0) {
        out = std::string(reinterpret_cast<const char*>(buffer), size);
    }
    tjFree(buffer);
    return out;
}

std::optional<Bitmap> decode(std::string_view data) {
    // Only the data's own signature counts, not a file name; data shorter than the signature
    // matches neither.
    if (data.starts_with("\x89PNG")) {
        return decodePNG(data);
    }
    if (data.starts_with("\xFF\xD8")) {
        return decodeJPEG(data);
    }
    return std::nullopt;
}

} // namespace platform::ImageCodec
