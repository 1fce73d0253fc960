/*
 * Parses absolute addresses and answers questions about their parts. Parsing checks the characters
 * and lets libcurl judge the syntax, then cuts path, query and fragment from the original text so
 * their escapes stay as written. Accessors decode on demand, after splitting at separators.
 * Changing the path builds new text and parses it again, so the result passes the same checks.
 */
#include "platform/foundation/URL.hpp"

#include <algorithm>
#include <charconv>

#include "CurlUrl.hpp"
#include "platform/foundation/PercentEncoding.hpp"

namespace platform {

namespace {

// Bytes that never appear unescaped in an address.
bool allowedInAddress(unsigned char c) {
    static constexpr std::string_view excluded = "\"<>\\^`{|}";
    return c > 0x20 && c < 0x7F && excluded.find(static_cast<char>(c)) == std::string_view::npos;
}

std::string lowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return text;
}

// A missing port stays nullopt; no default for the scheme is filled in here.
std::optional<int> parsePort(const std::optional<std::string>& text) {
    int port = 0;
    if (!text || std::from_chars(text->data(), text->data() + text->size(), port).ec != std::errc()) {
        return std::nullopt;
    }
    return port;
}

// Splits at every `separator`, dropping empty pieces.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        std::size_t end = std::min(text.find(separator), text.size());
        if (end > 0) {
            pieces.push_back(text.substr(0, end));
        }
        // Without a further separator, end is already the text's size, and end + 1 would run past
        // it; the min stops at the end.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

// Text that cannot be decoded is returned as written, so the accessors need no failure case.
std::string decoded(std::string_view text) {
    std::optional<std::string> value = percentDecode(text);
    return value ? *value : std::string(text);
}

} // namespace

std::optional<URL> URL::parse(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return allowedInAddress(c); }) ||
        !hasValidPercentEscapes(text)) {
        return std::nullopt;
    }
    std::size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) {
        return std::nullopt;
    }
    URL url;
    url.text_ = std::string(text);
    CurlUrl parsed;
    // The flag admits schemes libcurl cannot transfer, such as an app's own.
    if (!parsed.set(CURLUPART_URL, url.text_, CURLU_NON_SUPPORT_SCHEME | CURLU_PATH_AS_IS)) {
        return std::nullopt;
    }
    std::size_t authorityStart = schemeEnd + 3;
    std::size_t authorityEnd = std::min(text.find_first_of("/?#", authorityStart), text.size());
    url.pathEnd_ = std::min(text.find_first_of("?#", authorityEnd), text.size());
    std::size_t hash = std::min(text.find('#', authorityEnd), text.size());

    url.scheme_ = parsed.get(CURLUPART_SCHEME).value_or("");
    url.host_ = lowercased(parsed.get(CURLUPART_HOST).value_or(""));
    // libcurl reads "https:///x" as host "x"; an address written without an authority has no host.
    if (authorityEnd == authorityStart && !url.host_.empty()) {
        return std::nullopt;
    }
    url.port_ = parsePort(parsed.get(CURLUPART_PORT));
    url.path_ = url.text_.substr(authorityEnd, url.pathEnd_ - authorityEnd);
    // True only when a '?' stands before any '#'. A bare '?' gives an empty query, which is kept
    // distinct from no query.
    if (url.pathEnd_ < hash) {
        url.query_ = url.text_.substr(url.pathEnd_ + 1, hash - url.pathEnd_ - 1);
    }
    if (hash < text.size()) {
        url.fragment_ = url.text_.substr(hash + 1);
    }
    return url;
}

std::string URL::path() const {
    return decoded(path_);
}

// Splits before decoding, so an escaped slash stays inside its component: "/a//b%2Fc" gives "/",
// "a" and "b/c".
std::vector<std::string> URL::pathComponents() const {
    std::vector<std::string> components;
    if (path_.starts_with('/')) {
        components.emplace_back("/");
    }
    for (std::string_view segment : split(path_, '/')) {
        components.push_back(decoded(segment));
    }
    return components;
}

std::string URL::lastPathComponent() const {
    std::vector<std::string> components = pathComponents();
    return components.empty() ? std::string() : components.back();
}

// Only the first '=' divides a piece: "a=1=2" has the value "1=2". "b" has no value, while "b="
// has an empty one.
std::vector<URLQueryItem> URL::queryItems() const {
    std::vector<URLQueryItem> items;
    if (!query_) {
        return items;
    }
    for (std::string_view piece : split(*query_, '&')) {
        std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos) {
            items.push_back({decoded(piece), std::nullopt});
        } else {
            items.push_back({decoded(piece.substr(0, equals)), decoded(piece.substr(equals + 1))});
        }
    }
    return items;
}

std::optional<URL> URL::appendingPathComponent(std::string_view component) const {
    while (component.starts_with('/')) {
        component.remove_prefix(1);
    }
    if (component.empty()) {
        return *this;
    }
    std::string text = text_.substr(0, pathEnd_);
    if (!text.ends_with('/')) {
        text += '/';
    }
    text += percentEncodePath(component);
    text += text_.substr(pathEnd_);
    return parse(text);
}

} // namespace platform
