/*
 * Encodes and decodes percent escapes for URLs. Whole queries go through a table of allowed
 * characters that keeps separators such as & and =; single values go through libcurl, which
 * escapes those as well, and paths are encoded segment by segment with the value encoder. Decoding
 * checks every escape before libcurl sees the text.
 */
#include "platform/foundation/PercentEncoding.hpp"

#include <algorithm>
#include <cctype>
#include <memory>

#include <curl/curl.h>

namespace platform {

namespace {

struct CurlFree {
    void operator()(char* text) const { curl_free(text); }
};

// libcurl takes lengths as int. A size beyond that gives -1, on which the callers skip the libcurl
// call and report failure.
int asLength(std::size_t size) {
    return size > INT32_MAX ? -1 : static_cast<int>(size);
}

bool allowedInQuery(unsigned char c) {
    static const std::string_view others = "!$&'()*+,-./:;=?@_~";
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           others.find(static_cast<char>(c)) != std::string_view::npos;
}

} // namespace

std::string percentEncodeQuery(std::string_view text) {
    static const char* digits = "0123456789ABCDEF";
    std::string encoded;
    // Bytes are taken as unsigned, or those from 0x80 up could give a negative index. "é" is 0xC3
    // 0xA9 in UTF-8 and becomes "%C3%A9"; a percent sign becomes "%25", so text already encoded is
    // encoded twice.
    for (unsigned char c : text) {
        if (allowedInQuery(c)) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += digits[c >> 4];
            encoded += digits[c & 0xF];
        }
    }
    return encoded;
}

std::string percentEncodeQueryValue(std::string_view text) {
    // libcurl takes length 0 as a request to call strlen(), which a string_view without a closing
    // NUL cannot bear.
    if (text.empty()) {
        return {};
    }
    int length = asLength(text.size());
    std::unique_ptr<char, CurlFree> encoded(length < 0 ? nullptr
                                                       : curl_easy_escape(nullptr, text.data(), length));
    return encoded ? std::string(encoded.get()) : std::string();
}

// The slashes stay as separators: "a b/c" becomes "a%20b/c", and empty segments and a slash at the
// end are kept.
std::string percentEncodePath(std::string_view path) {
    std::string encoded;
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t end = std::min(path.find('/', start), path.size());
        encoded += percentEncodeQueryValue(path.substr(start, end - start));
        if (end < path.size()) {
            encoded += '/';
        }
        start = end + 1;
    }
    return encoded;
}

bool hasValidPercentEscapes(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            continue;
        }
        // An escape needs three characters, so "%4" at the end is refused before the digits are
        // looked at.
        if (text.size() - i < 3) {
            return false;
        }
        if (!std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            return false;
        }
        // Skips the two digits; the loop's own step then passes the last of the three characters.
        i += 2;
    }
    return true;
}

std::optional<std::string> percentDecode(std::string_view text) {
    // libcurl would copy a malformed escape through unchanged, so it has to be caught here.
    if (!hasValidPercentEscapes(text)) {
        return std::nullopt;
    }
    if (text.empty()) {
        return std::string();
    }
    int length = asLength(text.size());
    int decodedLength = 0;
    std::unique_ptr<char, CurlFree> decoded(
        length < 0 ? nullptr : curl_easy_unescape(nullptr, text.data(), length, &decodedLength));
    if (!decoded) {
        return std::nullopt;
    }
    // The length is given explicitly because "%00" decodes to a NUL byte, which would otherwise
    // end the string early.
    return std::string(decoded.get(), static_cast<std::size_t>(decodedLength));
}

} // namespace platform
