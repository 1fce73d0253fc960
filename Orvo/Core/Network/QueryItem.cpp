/*
 * Writes query items into address strings and decides for each item whether the address may have
 * it. The work happens in the span overload of appendingQueryItems, which judges the address once
 * and then walks the items in the given order. fillingOpenQueryItem cuts an open last item off the
 * address and appends it again with its value, so the same rules apply to it.
 */
#include "Core/Network/QueryItem.hpp"

#include "Core/Network/ServiceHosts.hpp"
#include "kits/http/SecretMasking.hpp"
#include "platform/foundation/PercentEncoding.hpp"
#include "platform/foundation/URL.hpp"

#include <algorithm>

namespace orvo {

namespace {

bool carriesCredential(std::span<const QueryItem> items) {
    return std::any_of(items.begin(), items.end(), [](const QueryItem& item) { return item.isCredential; });
}

bool carriesAdvertisingIdentifier(std::span<const QueryItem> items) {
    return std::any_of(items.begin(), items.end(),
                       [](const QueryItem& item) { return item.isAdvertisingIdentifier; });
}

bool isHttps(std::string_view address) {
    const auto url = platform::URL::parse(address);
    return url && url->scheme() == "https";
}

// Whether `item` may go into the address, given what the address allows.
bool admitted(const QueryItem& item, bool credentialsAllowed, bool https) {
    // Tested first, so an item with both flags follows the stricter credential rule.
    if (item.isCredential)
        return credentialsAllowed;
    if (item.isAdvertisingIdentifier)
        return https;
    return true;
}

} // namespace

std::string appendingQueryItems(std::string_view address, std::span<const QueryItem> items) {
    const bool credentialsAllowed = carriesCredential(items) && ServiceHosts::mayCarryCredentials(address);
    // The scheme matters only to an advertising identifier: the address is parsed for it alone.
    const bool https = carriesAdvertisingIdentifier(items) && isHttps(address);
    const auto hash = address.find('#');
    const std::string_view head = address.substr(0, hash);
    std::string result(head);
    // Only the part before '#' is searched, because a '?' inside the fragment starts no query.
    char separator = head.find('?') == std::string_view::npos ? '?' : '&';
    for (const auto& item : items) {
        if (!admitted(item, credentialsAllowed, https)) {
            // The separator stays as it was, so the next admitted item still opens the query with
            // '?' if none has done so.
            continue;
        }
        if (item.isCredential || item.isAdvertisingIdentifier) {
            // Whatever the item is called ("q" in a link's open item), no log shows the value.
            kits::http::rememberSecretValue(item.value);
        }
        result += separator;
        result += platform::percentEncodeQueryValue(item.name);
        result += '=';
        result += platform::percentEncodeQueryValue(item.value);
        separator = '&';
    }
    if (hash != std::string_view::npos) {
        result += address.substr(hash);
    }
    return result;
}

std::string appendingQueryItems(std::string_view address, std::initializer_list<QueryItem> items) {
    return appendingQueryItems(address, std::span<const QueryItem>(items.begin(), items.size()));
}

std::string fillingOpenQueryItem(std::string_view address, const QueryItem& item) {
    // Must come before the address is cut below: the append would leave out the credential, but
    // the open item would be gone from the address too.
    if (item.isCredential && !ServiceHosts::mayCarryCredentials(address)) {
        return std::string(address);
    }
    const auto query = address.find('?');
    if (query == std::string_view::npos || address.find('#') != std::string_view::npos ||
        !address.ends_with('=')) {
        return appendingQueryItems(address, {item});
    }
    const auto start = address.find_last_of("?&") + 1;
    const std::string_view rawName = address.substr(start, address.size() - 1 - start);
    const auto name = platform::percentDecode(rawName);
    // A '=' inside the raw name, as in "?q=a=", means the last item already has a value and is not
    // open.
    if (!name || name->empty() || rawName.find('=') != std::string_view::npos) {
        return appendingQueryItems(address, {item});
    }
    QueryItem filled(*name, item.value);
    // The constructor leaves both flags false. Without these copies a credential would be appended
    // as a plain item and not registered as a secret.
    filled.isCredential = item.isCredential;
    filled.isAdvertisingIdentifier = item.isAdvertisingIdentifier;
    return appendingQueryItems(address.substr(0, start - 1), {filled});
}

} // namespace orvo
