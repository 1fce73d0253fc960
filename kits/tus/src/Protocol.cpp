/*
 * Turns the upload's values into header text and the server's header text into values. Nothing
 * here keeps state: a result depends on the arguments alone, and refused input comes back as
 * nothing, which the caller turns into a failure. Text from the server is trimmed of blanks before
 * it is judged.
 */
#include "kits/tus/Protocol.hpp"

#include "platform/foundation/Base64.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/foundation/UTF8.hpp"

#include <algorithm>
#include <charconv>

namespace kits::tus {

namespace {

constexpr std::size_t kMaximumURLLength = 2048;

// Bytes from 0x80 up fail whether char is signed (they are negative) or unsigned (they exceed
// 0x7f).
bool isMetadataKey(std::string_view key) {
    return !key.empty() &&
           std::all_of(key.begin(), key.end(), [](char c) { return c > ' ' && c < 0x7f && c != ','; });
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::optional<std::string> encodeMetadata(const Metadata& metadata) {
    std::string encoded;
    for (const auto& [key, value] : metadata) {
        if (!isMetadataKey(key))
            return std::nullopt;
        // Keys are never empty, so the text is empty only before the first pair: {a: "", b: "x"}
        // gives "a,b eA==".
        if (!encoded.empty())
            encoded += ',';
        encoded += key;
        if (!value.empty()) // an empty value goes as the key alone
            encoded += ' ' + platform::base64Encode(value);
    }
    return encoded;
}

std::optional<std::int64_t> parseByteCount(std::string_view text) {
    text = trimmed(text);
    // The digit check comes first because from_chars would take a leading minus.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // 9223372036854775808 is all digits but one too large, and ends here.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::string> resolveUploadURL(std::string_view endpoint, std::string_view location) {
    location = trimmed(location);
    if (location.empty() || location.size() > kMaximumURLLength)
        return std::nullopt;
    // The address is stored to resume from: it must be text, and all of it must reach the parser.
    if (location.find('\0') != std::string_view::npos || !platform::isValidUTF8(location))
        return std::nullopt;
    const auto base = platform::URL::parse(endpoint);
    if (!base)
        return std::nullopt;
    // A relative reference resolves against the endpoint.
    const auto resolved = base->resolving(location);
    // Measured again because a short relative reference grows when joined to the endpoint.
    if (!resolved || resolved->host().empty() || resolved->absoluteString().size() > kMaximumURLLength)
        return std::nullopt;
    const auto& scheme = resolved->scheme();
    if (scheme != "https" && (scheme != "http" || base->scheme() == "https"))
        return std::nullopt;
    return resolved->absoluteString();
}

} // namespace kits::tus
