/*
 * Splits an address into the parts that navigation checks compare, and reads share texts from its
 * query. The scheme is scanned from the raw text, so it is filled even when the URL parser refuses
 * the address, while host, query and path need the parser to accept it. Share texts are parsed
 * again from absoluteString, not taken from the query field.
 */
#include "Core/Network/WebAddress.hpp"

#include "kits/http/SecretMasking.hpp"
#include "platform/foundation/URL.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace orvo {

namespace {

// The scheme of `text`: the letters before its first ":", when they form one.
std::string schemeOf(const std::string& text) {
    const auto colon = text.find(':');
    // Text with no colon, a leading colon or a first character that is no letter has no scheme, so
    // ":x" and "1a:b" both give the empty text.
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0]))) {
        return {};
    }
    std::string scheme = text.substr(0, colon);
    const bool valid = std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
    });
    if (!valid) {
        return {};
    }
    // Lowered because isShareScheme compares exactly: "WhatsApp:" has to become "whatsapp" to
    // match.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

} // namespace

WebAddress WebAddress::parse(const std::string& text) {
    WebAddress address;
    address.absoluteString = text;
    address.scheme = schemeOf(text);
    if (auto url = platform::URL::parse(text)) {
        address.formsURL = true;
        address.host = url->host();
        address.query = url->query().value_or("");
        address.pathComponents = url->pathComponents();
    }
    return address;
}

WebAddress WebAddress::logged(const std::string& text, const char* page, int navigationType) {
    WebAddress address = parse(text);
    std::printf("%s navigation: %s host=%s scheme=%s type=%d\n", page, kits::http::maskAddress(text).c_str(),
                address.host.c_str(), address.scheme.c_str(), navigationType);
    return address;
}

std::optional<std::string> WebAddress::shareText() const {
    auto url = platform::URL::parse(absoluteString);
    if (!url) {
        return std::nullopt;
    }
    const auto items = url->queryItems();
    if (items.empty()) {
        return std::nullopt;
    }
    std::string text;
    for (const auto& item : items) {
        // The loop runs on after a match, so "?text=a&text=b" gives "b", and a last "text" item
        // without a value gives "".
        if (item.name == "text") {
            text = item.value.value_or("");
        }
    }
    return text;
}

std::optional<std::string> WebAddress::shareLinkText() const {
    return isShareScheme(scheme) ? shareText() : std::nullopt;
}

bool isShareScheme(const std::string& scheme) {
    return scheme == "whatsapp" || scheme == "facebook" || scheme == "twitter" || scheme == "line";
}

} // namespace orvo
