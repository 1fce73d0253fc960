/*
 * Reads a deep link's query in two stages: parseDeepLinkQuery cuts the text into a map, and
 * textParameter and integerParameter look values up in it. Names are lower-cased only while
 * parsing, so lookups must pass them in lower case.
 */
#include "App/DeepLink/DeepLinkQuery.hpp"

#include "platform/foundation/PercentEncoding.hpp"
#include "platform/foundation/UTF8.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace orvo {

namespace {

std::string lowercased(std::string_view text) {
    std::string lower(text);
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

std::vector<std::string> splitText(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The rest after the last separator is always added, so "a&" gives "a" and "", and an empty
    // text gives one empty piece.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::optional<DeepLinkQuery> parseDeepLinkQuery(const std::optional<std::string>& query) {
    if (!query || query->empty()) {
        return std::nullopt;
    }
    DeepLinkQuery parameters;
    for (const auto& part : splitText(*query, '&')) {
        const auto pieces = splitText(part, '=');
        // "a=" has two pieces and is kept with an empty value; "a" has one and "a=b=c" three, so
        // both are skipped. If every part is skipped the result is an empty map, not none.
        if (pieces.size() != 2) {
            continue;
        }
        const std::string name = lowercased(pieces[0]);
        // Decoded bytes that are not UTF-8 text do not decode, as on the phone.
        auto value = platform::percentDecode(pieces[1]);
        if (value && platform::isValidUTF8(*value)) {
            parameters[name] = std::move(*value);
        } else {
            // An earlier good value goes too: "a=1&A=%zz" ends without "a".
            parameters.erase(name);
        }
    }
    return parameters;
}

std::optional<std::int64_t> integerValue(std::string_view text) {
    // from_chars accepts a leading '-' but not '+', so the plus is removed by hand. Without the
    // inner test "+-5" would then be read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The stop position must be the end, so "12a" is refused although 12 was read; a lone "+" is
    // empty by now, and a number beyond 64 bits sets the error.
    if (text.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> integerParameter(const std::optional<DeepLinkQuery>& query,
                                             const std::string& name) {
    auto text = textParameter(query, name);
    return text ? integerValue(*text) : std::nullopt;
}

std::optional<std::string> textParameter(const std::optional<DeepLinkQuery>& query, const std::string& name) {
    if (!query) {
        return std::nullopt;
    }
    auto found = query->find(name);
    return found == query->end() ? std::nullopt : std::optional<std::string>(found->second);
}

} // namespace orvo
