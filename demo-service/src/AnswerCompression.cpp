/*
 * Decides whether an answer may go out brotli-compressed and, if so, compresses it in one call in
 * memory. The cheap checks on body, content type and request headers come first, so a refused
 * answer costs no buffer.
 */
#include "AnswerCompression.hpp"

#include <brotli/encode.h>
#include <httplib.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace demo_service {
namespace {

// The kinds the HTTP library compresses: these exactly, and any text/ but an event stream.
bool compressible(std::string_view contentType) {
    // Compared whole: "application/json; charset=utf-8" does not match, while "text/html;
    // charset=utf-8" passes by its prefix below.
    constexpr std::array<std::string_view, 6> kinds{"image/svg+xml",        "application/javascript",
                                                    "application/json",     "application/xml",
                                                    "application/protobuf", "application/xhtml+xml"};
    for (std::string_view kind : kinds) {
        if (contentType == kind) {
            return true;
        }
    }
    return contentType.starts_with("text/") && contentType != "text/event-stream";
}

bool acceptsBrotli(const httplib::Request& in) {
    return in.get_header_value("Accept-Encoding").find("br") != std::string::npos;
}

} // namespace

std::optional<std::string> brotliBody(const httplib::Request& in, const Response& response) {
    // Range offsets count bytes of the body as it stands, so compressing first would make them
    // point at other bytes.
    if (response.body.empty() || !compressible(response.contentType) || !acceptsBrotli(in) ||
        in.has_header("Range")) {
        return std::nullopt;
    }
    std::string out(BrotliEncoderMaxCompressedSize(response.body.size()), '\0');
    // Goes in as the buffer's capacity and comes back as the bytes written. The bound above is 0
    // when it would overflow, hence the empty check.
    std::size_t size = out.size();
    if (out.empty() || BrotliEncoderCompress(
                           kAnswerBrotliQuality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT,
                           response.body.size(), reinterpret_cast<const std::uint8_t*>(response.body.data()),
                           &size, reinterpret_cast<std::uint8_t*>(out.data())) != BROTLI_TRUE) {
        return std::nullopt;
    }
    out.resize(size);
    return out;
}

} // namespace demo_service
