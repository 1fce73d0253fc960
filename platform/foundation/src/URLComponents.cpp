/*
 * Holds an address as separate, decoded parts that can be edited and put together again. Reading
 * goes through URL::parse; writing escapes the parts, joins them and parses the result as a final
 * check. Decoding loses how a character was written, so a round trip may change the text: an
 * escaped slash in the path becomes a plain one.
 */
#include "platform/foundation/URLComponents.hpp"

#include <strings.h>

#include "CurlUrl.hpp"
#include "platform/foundation/PercentEncoding.hpp"

namespace platform {

namespace {

std::string encodedQuery(const std::vector<URLQueryItem>& items) {
    std::string query;
    for (const auto& item : items) {
        if (!query.empty()) {
            query += '&';
        }
        // Names and values are escaped one by one, so an '&' or '=' inside them cannot be mistaken
        // for a separator.
        query += percentEncodeQueryValue(item.name);
        if (item.value) {
            query += '=';
            query += percentEncodeQueryValue(*item.value);
        }
    }
    return query;
}

} // namespace

std::optional<URLComponents> URLComponents::parse(std::string_view text) {
    std::optional<URL> url = URL::parse(text);
    if (!url) {
        return std::nullopt;
    }
    return from(*url);
}

URLComponents URLComponents::from(const URL& url) {
    URLComponents components;
    components.scheme = url.scheme();
    components.host = url.host();
    components.port = url.port();
    components.path = url.path();
    // An empty query still sets queryItems, to an empty list, and url() then writes the '?' back.
    if (url.query()) {
        components.queryItems = url.queryItems();
    }
    if (url.fragment()) {
        components.fragment = percentDecode(*url.fragment()).value_or(*url.fragment());
    }
    return components;
}

std::optional<URL> URLComponents::url() const {
    // libcurl checks scheme, host and port; the address is then written out here, so that the
    // escapes made above reach the text unchanged.
    CurlUrl check;
    if (scheme.empty() || !check.set(CURLUPART_SCHEME, scheme, CURLU_NON_SUPPORT_SCHEME) ||
        !check.set(CURLUPART_HOST, host, 0) ||
        (port && !check.set(CURLUPART_PORT, std::to_string(*port), 0))) {
        return std::nullopt;
    }
    std::string text = scheme + "://" + host;
    if (port) {
        text += ':';
        text += std::to_string(*port);
    }
    std::string pathText = percentEncodePath(path);
    // Without this slash, host "h" and path "a" would run together as "ha".
    if (!pathText.empty() && !pathText.starts_with('/')) {
        text += '/';
    }
    text += pathText;
    if (queryItems) {
        text += '?';
        text += encodedQuery(*queryItems);
    }
    if (fragment) {
        text += '#';
        text += percentEncodeQueryValue(*fragment);
    }
    std::optional<URL> url = URL::parse(text);
    // A host that smuggles in another part ("evil.example/x", "a@b") would read back differently.
    if (!url || ::strcasecmp(url->host().c_str(), host.c_str()) != 0) {
        return std::nullopt;
    }
    return url;
}

} // namespace platform
