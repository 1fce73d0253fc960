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

// Bytes encoded at a time into a buffer on the stack before they go to their place in the text: a
// whole number of groups, small enough to stay in the cache.
constexpr std::size_t kBlockBytes = 3 * 1024;
constexpr std::size_t kBlockCharacters = 4 * kBlockBytes / 3;

// Copies encoded characters to `out`, a CR LF before each character that starts a line after the
// first; `column` is the number of characters already on the current line.
char* placeInLines(char* out, std::string_view encoded, std::size_t lineLength, std::size_t& column) {
    while (!encoded.empty()) {
        if (column == lineLength) {
            *out++ = '\r';
            *out++ = '\n';
            column = 0;
        }
        const std::size_t taken = std::min(lineLength - column, encoded.size());
        out = std::copy_n(encoded.data(), taken, out);
        encoded.remove_prefix(taken);
        column += taken;
    }
    return out;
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

std::size_t base64Length(std::size_t byteCount, std::size_t lineLength) {
    const std::size_t characters = 4 * ((byteCount + 2) / 3);
    const std::size_t breaks = lineLength == 0 || characters == 0 ? 0 : (characters - 1) / lineLength;
    return characters + 2 * breaks;
}

// One pass: the text grows once to its final size, and each block, encoded on the stack, is copied
// to its place there with its line breaks.
void appendBase64(std::string& text, std::string_view bytes, std::size_t lineLength) {
    const std::size_t start = text.size();
    text.resize(start + base64Length(bytes.size(), lineLength));
    char* out = text.data() + start;
    std::size_t column = 0;
    const std::size_t lines = lineLength == 0 ? std::string::npos : lineLength;
    for (std::size_t at = 0; at < bytes.size(); at += kBlockBytes) {
        // The encoder ends its text with a NUL.
        unsigned char block[kBlockCharacters + 1];
        const std::size_t length = std::min(kBlockBytes, bytes.size() - at);
        const int written = EVP_EncodeBlock(block, bytesOf(bytes) + at, static_cast<int>(length));
        out = placeInLines(
            out, std::string_view(reinterpret_cast<const char*>(block), static_cast<std::size_t>(written)),
            lines, column);
    }
}

std::string base64Encode(std::string_view bytes, std::size_t lineLength) {
    std::string text;
    appendBase64(text, bytes, lineLength);
    return text;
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
