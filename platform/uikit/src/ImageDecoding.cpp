#include "platform/uikit/UIImage.hpp"

#include <png.h>
#include <turbojpeg.h>

#include <cstring>

namespace platform {
namespace {

bool acceptableSize(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width * height <= UIImage::maxDecodedPixels;
}

bool isPNG(std::string_view data) {
    return data.size() >= 8 && std::memcmp(data.data(), "\x89PNG\r\n\x1a\n", 8) == 0;
}

bool isJPEG(std::string_view data) {
    return data.size() >= 3 && static_cast<unsigned char>(data[0]) == 0xFF &&
           static_cast<unsigned char>(data[1]) == 0xD8 && static_cast<unsigned char>(data[2]) == 0xFF;
}

// libpng's simplified reader: the header first, so that the size is checked before anything
// is allocated for the pixels.
std::shared_ptr<ImageBitmap> decodePNG(std::string_view data) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size()))
        return nullptr;
    if (!acceptableSize(image.width, image.height)) {
        png_image_free(&image);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    auto bitmap = std::make_shared<ImageBitmap>();
    bitmap->width = static_cast<int>(image.width);
    bitmap->height = static_cast<int>(image.height);
    bitmap->rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bitmap->rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    return bitmap;
}

struct Decompressor {
    tjhandle handle = tjInitDecompress();
    ~Decompressor() {
        if (handle)
            tjDestroy(handle);
    }
};

std::shared_ptr<ImageBitmap> decodeJPEG(std::string_view data) {
    Decompressor jpeg;
    if (!jpeg.handle)
        return nullptr;
    auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    const auto length = static_cast<unsigned long>(data.size());
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(jpeg.handle, bytes, length, &width, &height, &subsampling, &colorspace) != 0)
        return nullptr;
    if (!acceptableSize(width, height))
        return nullptr;
    auto bitmap = std::make_shared<ImageBitmap>();
    bitmap->width = width;
    bitmap->height = height;
    bitmap->rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // A cut-off or damaged file decodes with a warning and grey rows; it counts as no picture, so
    // that a broken download or cache file never shows half a picture.
    // A progressive file's scans each pass over the whole picture: past libjpeg-turbo's limit (500)
    // the file is refused, so a small file cannot cost minutes of decoding.
    if (tjDecompress2(jpeg.handle, bytes, length, bitmap->rgba.data(), width, 0, height, TJPF_RGBA,
                      TJFLAG_LIMITSCANS) != 0)
        return nullptr;
    return bitmap;
}

} // namespace

UIImagePtr UIImage::decode(std::string_view data, double scale) {
    std::shared_ptr<ImageBitmap> bitmap;
    if (isPNG(data))
        bitmap = decodePNG(data);
    else if (isJPEG(data))
        bitmap = decodeJPEG(data);
    if (!bitmap || scale <= 0)
        return nullptr;
    CGSize size{bitmap->width / scale, bitmap->height / scale};
    return std::make_shared<UIImage>(std::string{}, size, scale, RenderingMode::automatic, std::nullopt,
                                     std::move(bitmap));
}

} // namespace platform
