/*
 * Reads one Set-Cookie header value into its name, value and attributes. The part before the first
 * ";" must give a name, or there is no result; then a loop walks the attributes, each overwriting
 * what an earlier one of its name set. Attributes it does not know are skipped.
 */
#include "SetCookieHeader.hpp"

#include "CookieDate.hpp"

#include <algorithm>
#include <cctype>
#include <limits>

namespace platform {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// An optional "-", then digits only; none otherwise. Past the range of the type, the nearest end.
std::optional<std::int64_t> deltaSeconds(std::string_view text) {
    const bool negative = text.starts_with('-');
    const std::string_view digits = negative ? text.substr(1) : text;
    // A lone "-" leaves no digits and is refused like an empty text.
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (char c : digits) {
        const int digit = c - '0';
        // The test comes before the multiplication, which could overflow. With 922337203685477580
        // read so far, a 7 still fits and gives the largest value, while an 8 makes the limit
        // 922337203685477579 and so yields the largest value instead. Once there, further digits
        // leave it there.
        value = value > (largest - digit) / 10 ? largest : value * 10 + digit;
    }
    // The largest value negated is one above the type's minimum, so this cannot overflow.
    return negative ? -value : value;
}

} // namespace

std::optional<SetCookieHeader> SetCookieHeader::parse(std::string_view text, std::size_t maxAttributeBytes) {
    auto semicolon = text.find(';');
    // Without a ";" the position is npos, and the pair is the whole text.
    const std::string_view pair = text.substr(0, semicolon);
    const auto equals = pair.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    SetCookieHeader header;
    header.name = trimmed(pair.substr(0, equals));
    header.value = trimmed(pair.substr(equals + 1));
    if (header.name.empty()) {
        return std::nullopt;
    }
    while (semicolon != std::string_view::npos) {
        // The text and the next ";" move on before anything is judged, so the continue below
        // cannot repeat an attribute.
        text = text.substr(semicolon + 1);
        semicolon = text.find(';');
        const std::string_view attribute = text.substr(0, semicolon);
        const auto eq = attribute.find('=');
        const std::string key = lowered(trimmed(attribute.substr(0, eq)));
        // An attribute without "=" has an empty value, so a bare "Path" clears an earlier path
        // while a bare "Domain" leaves an earlier domain in force.
        const std::string_view value = eq == std::string_view::npos ? "" : trimmed(attribute.substr(eq + 1));
        if (value.size() > maxAttributeBytes) {
            continue;
        }
        if (key == "expires") {
            if (auto date = parseCookieDate(value)) {
                header.expires = date;
            }
        } else if (key == "max-age") {
            if (auto delta = deltaSeconds(value)) {
                header.maxAge = delta;
            }
        } else if (key == "domain" && !value.empty()) {
            header.domain = lowered(value.starts_with('.') ? value.substr(1) : value);
        } else if (key == "path") {
            // One that is not a path stands for the default path.
            header.path = value.starts_with('/') ? std::optional<std::string>(value) : std::nullopt;
        } else if (key == "secure") {
            header.secure = true;
        } else if (key == "httponly") {
            header.httpOnly = true;
        }
    }
    return header;
}

} // namespace platform
