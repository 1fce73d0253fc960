/*
 * Encodes bytes or text as Base64 and decodes it again, on top of the platform codec. The text and
 * line variants prepare their input and then go through encode or decode, so a failure to decode
 * has one source and one message.
 */
#include "Analytics/Measurement/Base64Coder.hpp"

#include "platform/foundation/Base64.hpp"

#include <algorithm>

namespace orvo {

std::string Base64Coder::encode(const platform::Data& bytes) {
    return platform::base64Encode(bytes);
}

std::string Base64Coder::encodeString(std::string_view text) {
    return encode(platform::dataFromString(text));
}

// The line size of 57 is a multiple of 3, so full lines need no "=" filling. 100 bytes give a line
// of 76 characters and one of 60 for the remaining 43 bytes; empty input gives empty text.
std::string Base64Coder::encodeLines(const platform::Data& bytes) {
    std::string lines;
    for (std::size_t start = 0; start < bytes.size(); start += bytesPerLine) {
        const std::size_t end = std::min(bytes.size(), start + bytesPerLine);
        lines += encode(platform::Data(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                                       bytes.begin() + static_cast<std::ptrdiff_t>(end)));
        lines += '\n';
    }
    return lines;
}

std::variant<platform::Data, Base64Failure> Base64Coder::decode(std::string_view text) {
    if (std::optional<platform::Data> bytes = platform::base64DecodeData(text)) {
        return std::move(*bytes);
    }
    return Base64Failure{std::string(illegalCharacter)};
}

std::variant<std::string, Base64Failure> Base64Coder::decodeString(std::string_view text) {
    auto decoded = decode(text);
    if (auto* bytes = std::get_if<platform::Data>(&decoded)) {
        return platform::stringFromData(*bytes);
    }
    return std::get<Base64Failure>(decoded);
}

// Joins the lines before decoding, so a group of four characters may span a line break.
std::variant<platform::Data, Base64Failure> Base64Coder::decodeLines(std::string_view text) {
    std::string joined;
    joined.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(joined),
                 [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; });
    return decode(joined);
}

} // namespace orvo
