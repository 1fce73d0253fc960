#include "platform/foundation/Base64.hpp"

#include <openssl/evp.h>

#include <algorithm>

namespace platform {
namespace {

bool isAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The encoder writes whole groups of four characters for each three bytes (and the padded rest).
std::string encodeBlock(std::string_view bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    if (!bytes.empty()) {
        // Writes a terminating NUL past the text: room for it, then cut it off again.
        text.push_back('\0');
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytesOf(bytes),
                                            static_cast<int>(bytes.size()));
        text.resize(static_cast<std::size_t>(std::max(written, 0)));
    }
    return text;
}

std::string withLineBreaks(const std::string& text, std::size_t lineLength) {
    if (lineLength == 0 || text.size() <= lineLength) {
        return text;
    }
    std::string lines;
    lines.reserve(text.size() + 2 * (text.size() / lineLength));
    for (std::size_t start = 0; start < text.size(); start += lineLength) {
        if (start > 0) {
            lines += "\r\n";
        }
        lines.append(text, start, lineLength);
    }
    return lines;
}

// Groups of four, alphabet only, with one or two "=" only at the end of the last group. OpenSSL's
// block decoder would take "=" anywhere for zero bits and trims spaces at either end, so the text
// is checked here first and the padding's zero bytes are cut off afterwards.
std::optional<std::size_t> paddingOf(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    const std::string_view symbols = text.substr(0, text.size() - padding);
    if (!std::all_of(symbols.begin(), symbols.end(), isAlphabet)) {
        return std::nullopt;
    }
    return padding;
}

} // namespace

std::string base64Encode(std::string_view bytes, std::size_t lineLength) {
    return withLineBreaks(encodeBlock(bytes), lineLength);
}

std::string base64Encode(const Data& bytes, std::size_t lineLength) {
    return base64Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                        lineLength);
}

std::optional<std::string> base64Decode(std::string_view text, Base64LineBreaks lineBreaks) {
    std::string joined;
    if (lineBreaks == Base64LineBreaks::skipped) {
        joined.reserve(text.size());
        std::copy_if(text.begin(), text.end(), std::back_inserter(joined),
                     [](char c) { return c != '\r' && c != '\n'; });
        text = joined;
    }
    const std::optional<std::size_t> padding = paddingOf(text);
    if (!padding) {
        return std::nullopt;
    }
    std::string bytes(3 * (text.size() / 4) + 1, '\0');
    if (!text.empty()) {
        const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), bytesOf(text),
                                            static_cast<int>(text.size()));
        if (written < 0) {
            return std::nullopt;
        }
    }
    bytes.resize(3 * (text.size() / 4) - *padding);
    return bytes;
}

std::optional<Data> base64DecodeData(std::string_view text, Base64LineBreaks lineBreaks) {
    std::optional<std::string> bytes = base64Decode(text, lineBreaks);
    if (!bytes) {
        return std::nullopt;
    }
    return dataFromString(*bytes);
}

} // namespace platform
