/*
 * Flattens parameters into the text of a URL query. Each value is walked as JSON into a list of
 * name and value pairs, with nesting spelled out in brackets, and only then is the list
 * percent-encoded and joined, so names built on the way are encoded once.
 */
#include "kits/http/QueryEncoding.hpp"

#include "platform/foundation/PercentEncoding.hpp"

#include <boost/json.hpp>

#include <charconv>
#include <utility>
#include <vector>

namespace kits::http {

namespace {

using Pair = std::pair<std::string, std::string>;

// The shortest text that reads back as the same number ("0.5", "120"), not JSON's exponent form.
std::string numberText(double number) {
    // The shortest form of a double takes at most 24 characters, so 32 leave room.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

// Recursion carries the bracketed name down: "a" holding {"b":[1,true]} gives two pairs, both
// named a[b][], both with value 1. An empty object or array adds no pair, so its name is missing
// from the query, while null keeps the name with an empty value.
void addJson(const std::string& name, const boost::json::value& value, std::vector<Pair>& pairs) {
    switch (value.kind()) {
    case boost::json::kind::object:
        for (const auto& member : value.get_object())
            addJson(name + "[" + std::string(member.key()) + "]", member.value(), pairs);
        break;
    case boost::json::kind::array:
        for (const auto& element : value.get_array())
            addJson(name + "[]", element, pairs);
        break;
    case boost::json::kind::string:
        pairs.emplace_back(name, std::string(value.get_string()));
        break;
    case boost::json::kind::bool_:
        pairs.emplace_back(name, value.get_bool() ? "1" : "0");
        break;
    case boost::json::kind::int64:
        pairs.emplace_back(name, std::to_string(value.get_int64()));
        break;
    case boost::json::kind::uint64:
        pairs.emplace_back(name, std::to_string(value.get_uint64()));
        break;
    case boost::json::kind::double_:
        pairs.emplace_back(name, numberText(value.get_double()));
        break;
    case boost::json::kind::null:
        pairs.emplace_back(name, "");
        break;
    }
}

} // namespace

std::string encodeQuery(const Parameters& parameters) {
    std::vector<Pair> pairs;
    for (const auto& [name, value] : parameters)
        addJson(name, value.toJson(), pairs);
    std::string query;
    for (const auto& [name, value] : pairs) {
        // Even a pair with empty name and value leaves "=" behind, so this is true only before the
        // first pair.
        if (!query.empty())
            query += '&';
        query += platform::percentEncodeQueryValue(name);
        query += '=';
        query += platform::percentEncodeQueryValue(value);
    }
    return query;
}

} // namespace kits::http
