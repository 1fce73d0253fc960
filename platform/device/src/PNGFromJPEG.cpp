#include "platform/device/PNGFromJPEG.hpp"

#include "platform/device/ImageCodec.hpp"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace platform::ImageCodec {
namespace {

// Rows decoded before they are compressed: a few hundred kilobytes of a photo's width.
constexpr int kStripRows = 16;
// libjpeg-turbo's limit of progressive scans, as decode keeps it.
constexpr int kMaxScans = 500;

// libjpeg's error manager, first, so that the decoder's error pointer leads back to the jump.
struct JPEGErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    bool warned = false;
};

[[noreturn]] void leaveJPEG(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JPEGErrors*>(info->err)->jump, 1);
}

// A warning (damaged data) counts as a failure, as it does for decode; nothing is printed.
void noteJPEGMessage(j_common_ptr info, int level) {
    if (level < 0) {
        reinterpret_cast<JPEGErrors*>(info->err)->warned = true;
    }
}

void limitScans(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans) {
        leaveJPEG(info);
    }
}

[[noreturn]] void leavePNG(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void ignorePNGWarning(png_structp, png_const_charp) {}

void appendPNG(png_structp png, png_bytep bytes, png_size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), size);
}
void flushPNG(png_structp) {}

// Both libraries leave a failing call with longjmp, so everything lives here, outside the frames
// they jump across, and each step that may fail is a function of its own with the jump's target.
struct Transcoder {
    std::string_view jpeg;
    jpeg_decompress_struct decoder{};
    JPEGErrors errors{};
    jpeg_progress_mgr progress{};
    bool decoderMade = false;
    png_structp encoder = nullptr;
    png_infop info = nullptr;
    std::vector<std::uint8_t> strip;
    std::vector<png_bytep> rows;
    int stripRows = 0;
    std::string png;

    Transcoder(std::string_view jpeg) : jpeg(jpeg) {}
    Transcoder(const Transcoder&) = delete;
    Transcoder& operator=(const Transcoder&) = delete;
    ~Transcoder() {
        png_destroy_write_struct(&encoder, &info);
        if (decoderMade) {
            jpeg_destroy_decompress(&decoder);
        }
    }
};

bool startDecoding(Transcoder& t) {
    t.decoder.err = jpeg_std_error(&t.errors.manager);
    t.errors.manager.error_exit = leaveJPEG;
    t.errors.manager.emit_message = noteJPEGMessage;
    if (setjmp(t.errors.jump)) {
        return false;
    }
    jpeg_create_decompress(&t.decoder);
    t.decoderMade = true;
    t.progress.progress_monitor = limitScans;
    t.decoder.progress = &t.progress;
    jpeg_mem_src(&t.decoder, reinterpret_cast<const unsigned char*>(t.jpeg.data()), t.jpeg.size());
    jpeg_read_header(&t.decoder, TRUE);
    if (!decodable(t.decoder.image_width, t.decoder.image_height)) {
        return false;
    }
    // A JPEG has no alpha: its rows go to the PNG as they are decoded, three bytes a pixel.
    t.decoder.out_color_space = JCS_RGB;
    jpeg_start_decompress(&t.decoder);
    return !t.errors.warned;
}

// Unfiltered rows at level 3 with the sRGB chunk, as encodePNG writes them, but without the alpha
// channel a JPEG does not have: a quarter fewer bytes to compress.
bool startEncoding(Transcoder& t) {
    t.encoder = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, leavePNG, ignorePNGWarning);
    if (!t.encoder) {
        return false;
    }
    if (setjmp(png_jmpbuf(t.encoder))) {
        return false;
    }
    t.info = png_create_info_struct(t.encoder);
    if (!t.info) {
        return false;
    }
    png_set_write_fn(t.encoder, &t.png, appendPNG, flushPNG);
    png_set_IHDR(t.encoder, t.info, t.decoder.output_width, t.decoder.output_height, 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_sRGB(t.encoder, t.info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_write_info(t.encoder, t.info);
    png_set_filter(t.encoder, PNG_FILTER_TYPE_BASE, PNG_NO_FILTERS);
    png_set_compression_level(t.encoder, 3);
    return true;
}

void makeStrip(Transcoder& t) {
    const std::size_t rowBytes = static_cast<std::size_t>(t.decoder.output_width) * 3;
    t.strip.resize(rowBytes * kStripRows);
    // Room for the PNG at its largest (the rows unpacked) at once: the text never moves as it
    // grows, and pages it does not reach are never touched.
    t.png.reserve(rowBytes * t.decoder.output_height + t.decoder.output_height + 1024);
    for (int row = 0; row < kStripRows; ++row) {
        t.rows.push_back(t.strip.data() + rowBytes * row);
    }
}

bool decodeStrip(Transcoder& t) {
    if (setjmp(t.errors.jump)) {
        return false;
    }
    t.stripRows = 0;
    while (t.stripRows < kStripRows && t.decoder.output_scanline < t.decoder.output_height) {
        t.stripRows += static_cast<int>(
            jpeg_read_scanlines(&t.decoder, t.rows.data() + t.stripRows, kStripRows - t.stripRows));
    }
    return !t.errors.warned;
}

bool encodeStrip(Transcoder& t) {
    if (setjmp(png_jmpbuf(t.encoder))) {
        return false;
    }
    png_write_rows(t.encoder, t.rows.data(), static_cast<png_uint_32>(t.stripRows));
    return true;
}

bool finishDecoding(Transcoder& t) {
    if (setjmp(t.errors.jump)) {
        return false;
    }
    jpeg_finish_decompress(&t.decoder);
    return !t.errors.warned;
}

bool finishEncoding(Transcoder& t) {
    if (setjmp(png_jmpbuf(t.encoder))) {
        return false;
    }
    png_write_end(t.encoder, t.info);
    return true;
}

} // namespace

PNGFromJPEG pngFromJPEG(std::string_view jpeg) {
    if (!jpeg.starts_with("\xFF\xD8")) {
        return {};
    }
    Transcoder t(jpeg);
    if (!startDecoding(t)) {
        return {};
    }
    bool encoding = startEncoding(t);
    makeStrip(t);
    while (t.decoder.output_scanline < t.decoder.output_height) {
        if (!decodeStrip(t)) {
            return {};
        }
        encoding = encoding && encodeStrip(t);
    }
    if (!finishDecoding(t)) {
        return {};
    }
    if (!encoding || !finishEncoding(t)) {
        return {true, std::nullopt};
    }
    return {true, std::move(t.png)};
}

} // namespace platform::ImageCodec
