#include "kits/imagecache/ImageHeader.hpp"

#include <cstdint>
#include <cstring>

namespace kits::imagecache {
namespace {

std::uint32_t byteAt(std::string_view bytes, std::size_t i) {
    return static_cast<unsigned char>(bytes[i]);
}

std::uint32_t bigEndian16(std::string_view bytes, std::size_t i) {
    return byteAt(bytes, i) << 8 | byteAt(bytes, i + 1);
}

std::uint32_t bigEndian32(std::string_view bytes, std::size_t i) {
    return bigEndian16(bytes, i) << 16 | bigEndian16(bytes, i + 2);
}

std::optional<ImageHeader> sized(ImageFormat format, std::uint32_t width, std::uint32_t height) {
    // PNG allows sizes up to 2^31 - 1; anything larger is a broken header.
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff)
        return std::nullopt;
    return ImageHeader{format, static_cast<int>(width), static_cast<int>(height)};
}

// The signature, then the IHDR chunk: length 13, "IHDR", width, height.
std::optional<ImageHeader> readPNG(std::string_view bytes) {
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return sized(ImageFormat::png, bigEndian32(bytes, 16), bigEndian32(bytes, 20));
}

bool isStartOfFrame(std::uint32_t marker) {
    // SOF0 to SOF15, except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isStandalone(std::uint32_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// Walks the segments after SOI until the frame header, which holds height then width.
std::optional<ImageHeader> readJPEG(std::string_view bytes) {
    std::size_t i = 2;
    while (i + 1 < bytes.size()) {
        if (byteAt(bytes, i) != 0xFF)
            return std::nullopt;
        const std::uint32_t marker = byteAt(bytes, i + 1);
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        if (isStandalone(marker)) {
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) // end of image, start of scan: no frame header came
            return std::nullopt;
        if (i + 4 > bytes.size())
            return std::nullopt;
        const std::size_t length = bigEndian16(bytes, i + 2);
        if (length < 2)
            return std::nullopt;
        if (isStartOfFrame(marker)) {
            if (length < 7 || i + 9 > bytes.size())
                return std::nullopt;
            return sized(ImageFormat::jpeg, bigEndian16(bytes, i + 7), bigEndian16(bytes, i + 5));
        }
        i += 2 + length;
    }
    return std::nullopt;
}

// "GIF87a" or "GIF89a", then the logical screen's width and height, little-endian.
std::optional<ImageHeader> readGIF(std::string_view bytes) {
    if (bytes.size() < 10)
        return std::nullopt;
    return sized(ImageFormat::gif, byteAt(bytes, 6) | byteAt(bytes, 7) << 8,
                 byteAt(bytes, 8) | byteAt(bytes, 9) << 8);
}

} // namespace

std::optional<ImageHeader> readImageHeader(std::string_view bytes) {
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) == 0)
        return readPNG(bytes);
    if (bytes.size() >= 3 && byteAt(bytes, 0) == 0xFF && byteAt(bytes, 1) == 0xD8 && byteAt(bytes, 2) == 0xFF)
        return readJPEG(bytes);
    if (bytes.size() >= 6 && (bytes.substr(0, 6) == "GIF87a" || bytes.substr(0, 6) == "GIF89a"))
        return readGIF(bytes);
    return std::nullopt;
}

} // namespace kits::imagecache
