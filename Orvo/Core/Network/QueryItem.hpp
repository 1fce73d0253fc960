#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace orvo {

// One item of a query that a target writes into its own address, in the order the service
// expects (the client's query encoding orders parameters by name).
struct QueryItem {
    QueryItem(std::string_view name, std::string value) : name(name), value(std::move(value)) {}
    QueryItem(std::string_view name, const char* value) : name(name), value(value) {}
    QueryItem(std::string_view name, std::int64_t value) : name(name), value(std::to_string(value)) {}

    std::string_view name;
    std::string value;
};

// The address with the items added to its query: after "&" when it already has one, else after
// "?", ahead of any fragment. Every value is percent-encoded as one value, so outside text (a
// search keyword, a date, a device identifier) can never add an item or change the address.
std::string appendingQueryItems(std::string_view address, std::initializer_list<QueryItem> items);

} // namespace orvo
