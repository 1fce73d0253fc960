// Links from outside the app (its own scheme's links, web links of the two sites, content
// permalinks): everything the routers read from a link before a screen is involved. Whatever the
// text, reading it never crashes, and what is read keeps its promises: parameter names are
// lower-case and the parameters survive being written back as a query, a whole number is read
// exactly when the text is one, a route word names its own route.
#include "App/DeepLink/DeepLinkQuery.hpp"
#include "App/DeepLink/DeepLinkRoute.hpp"
#include "Extension/Permalink.hpp"
#include "platform/foundation/PercentEncoding.hpp"
#include "platform/foundation/URL.hpp"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// What a whole decimal number is, said independently of how it is read: an optional sign, then
// one digit or more, within 64 bits.
std::optional<std::int64_t> expectedWholeNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    const unsigned __int128 limit =
        static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    unsigned __int128 magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    if (!negative) {
        return static_cast<std::int64_t>(magnitude);
    }
    return magnitude == limit ? std::numeric_limits<std::int64_t>::min()
                              : -static_cast<std::int64_t>(magnitude);
}

void checkWholeNumber(std::string_view text) {
    check(orvo::integerValue(text) == expectedWholeNumber(text));
}

// splitText keeps every piece, empty ones too: the pieces joined again are the text.
void checkSplit(std::string_view text, char separator) {
    const auto pieces = orvo::splitText(text, separator);
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        check(pieces[i].find(separator) == std::string::npos);
        joined += (i == 0 ? "" : std::string(1, separator)) + pieces[i];
    }
    check(joined == text);
}

void checkQuery(const std::optional<std::string>& query) {
    const auto parameters = orvo::parseDeepLinkQuery(query);
    if (!query || query->empty()) {
        check(!parameters);
        return;
    }
    check(parameters.has_value());
    checkSplit(*query, '&');

    std::string written;
    for (const auto& [name, value] : *parameters) {
        for (char c : name) {
            check(c != '&' && c != '=' && !(c >= 'A' && c <= 'Z'));
        }
        check(orvo::textParameter(parameters, name) == value);
        check(orvo::integerParameter(parameters, name) == expectedWholeNumber(value));
        checkWholeNumber(value);
        written += (written.empty() ? "" : "&") + name + "=" + platform::percentEncodeQueryValue(value);
    }
    // Names are kept as written (only lower-cased); values are written back encoded.
    const auto reread = orvo::parseDeepLinkQuery(written.empty() ? std::nullopt : std::optional(written));
    check(parameters->empty() ? !reread : reread == parameters);
}

// The app's own links: the host must be there, the last path component picks the route, the query
// gives its parameters.
void checkSchemeLink(const platform::URL& url) {
    const std::string word = url.lastPathComponent();
    if (const auto route = orvo::deepLinkRoute(word)) {
        check(orvo::rawValue(*route) == word);
    }
    checkQuery(url.query());
}

// Web links and permalinks: the path's pieces, whose numbers are read as ids.
void checkWebLink(const platform::URL& url) {
    (void)url.absoluteString();
    for (const auto& segment : url.pathComponents()) {
        checkWholeNumber(segment);
    }
    const auto& path = url.percentEncodedPath();
    checkSplit(path, '/');
    for (const auto& piece : orvo::splitText(path, '/')) {
        checkWholeNumber(piece);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The text as a whole link of any kind.
    if (auto url = platform::URL::parse(text)) {
        checkSchemeLink(*url);
        checkWebLink(*url);
    }
    // The text as a query on its own, a single number, and a permalink that is not an address.
    checkQuery(text);
    checkWholeNumber(text);
    checkSplit(text.substr(0, text.find_first_of("?#")), '/');
    (void)orvo::permalinkIdComponent(text);
    (void)orvo::channelIdFromURL(text);
    return 0;
}
