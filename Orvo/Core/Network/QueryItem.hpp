#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace orvo {

// One item of a query that the app writes into an address, in the order the service expects (the
// client's query encoding orders parameters by name).
struct QueryItem {
    QueryItem(std::string_view name, std::string value) : name(name), value(std::move(value)) {}
    QueryItem(std::string_view name, const char* value) : name(name), value(value) {}
    QueryItem(std::string_view name, std::int64_t value) : name(name), value(std::to_string(value)) {}

    // An item that carries a credential (a session token, the news token) or a device identifier:
    // it goes only into an address of one of the service's own hosts over HTTPS.
    static QueryItem credential(std::string_view name, std::string value) {
        QueryItem item(name, std::move(value));
        item.isCredential = true;
        return item;
    }
    // The advertising identifier of an ad request: it goes to whichever host serves the ad, but
    // only over HTTPS, and no log shows it.
    static QueryItem advertisingIdentifier(std::string_view name, std::string value) {
        QueryItem item(name, std::move(value));
        item.isAdvertisingIdentifier = true;
        return item;
    }

    std::string_view name;
    std::string value;
    bool isCredential = false;
    bool isAdvertisingIdentifier = false;
};

// The one way an item gets into an address. The items go after "&" when the address already has a
// query, else after "?", ahead of any fragment. Every name and value is percent-encoded as one
// value, so outside text (a search keyword, a date, a token) can never add an item or change the
// address. Credential items are left out unless the address is one of the service's own hosts
// (exact match) over HTTPS; an advertising identifier is left out unless the address is HTTPS;
// the other items go in either way.
std::string appendingQueryItems(std::string_view address, std::span<const QueryItem> items);
std::string appendingQueryItems(std::string_view address, std::initializer_list<QueryItem> items);

// For addresses whose author leaves the last item open for the app to fill ("…?q=", a lineup's
// web link): that item takes `item`'s value (under the address's own name for it); an address
// that does not end so gets `item` appended. The credential rule above holds: a credential for
// another host leaves the address as it is.
std::string fillingOpenQueryItem(std::string_view address, const QueryItem& item);

} // namespace orvo
