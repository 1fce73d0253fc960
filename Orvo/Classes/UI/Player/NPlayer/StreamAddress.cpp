/*
 * Builds a playable web address from raw text: one pass copies or escapes each byte, then the
 * result is parsed and its scheme checked.
 */
#include "Classes/UI/Player/NPlayer/StreamAddress.hpp"

#include <cctype>
#include <cstdio>
#include <string>

namespace orvo {

namespace {

bool isHex(char c) {
    // The cast matters because a negative char passed to the ctype functions is undefined
    // behaviour.
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool isQueryAllowed(char c) {
    static constexpr std::string_view kOthers = "!$&'()*+,-./:;=?@_~";
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || kOthers.find(c) != std::string_view::npos;
}

bool startsEscape(std::string_view text, std::size_t i) {
    // The length test comes first so a "%2" at the very end is not read past; it becomes "%252".
    return text[i] == '%' && i + 2 < text.size() && isHex(text[i + 1]) && isHex(text[i + 2]);
}

} // namespace

std::optional<platform::URL> streamURL(std::string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isQueryAllowed(c) || startsEscape(text, i)) {
            // For a kept escape only the '%' is copied here; its two hex digits pass as
            // alphanumerics on the next rounds.
            encoded += c;
            continue;
        }
        // Room for '%', two hex digits and the terminator: a space gives "%20", byte 0xC3 gives
        // "%C3".
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", static_cast<unsigned char>(c));
        encoded += escape;
    }
    auto url = platform::URL::parse(encoded);
    if (!url || (url->scheme() != "http" && url->scheme() != "https")) {
        return std::nullopt;
    }
    return url;
}

} // namespace orvo
