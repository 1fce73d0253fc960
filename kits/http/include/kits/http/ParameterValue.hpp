#pragma once

#include <boost/json/value.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace kits::http {

// One parameter of a request: text, a number, a Boolean, a list of integers, a map of texts, or
// any JSON value for nested bodies.
class ParameterValue {
public:
    using IntegerList = std::vector<std::int64_t>;
    using TextMap = std::map<std::string, std::string>;
    using Storage =
        std::variant<std::string, std::int64_t, double, bool, IntegerList, TextMap, boost::json::value>;

    ParameterValue(const char* text) : value_(std::string(text)) {}
    ParameterValue(std::string text) : value_(std::move(text)) {}
    ParameterValue(int number) : value_(std::int64_t{number}) {}
    ParameterValue(long number) : value_(std::int64_t{number}) {}
    ParameterValue(long long number) : value_(std::int64_t{number}) {}
    ParameterValue(double number) : value_(number) {}
    ParameterValue(bool flag) : value_(flag) {}
    ParameterValue(IntegerList list) : value_(std::move(list)) {}
    ParameterValue(TextMap map) : value_(std::move(map)) {}
    ParameterValue(boost::json::value json) : value_(std::move(json)) {}

    const Storage& storage() const { return value_; }
    // The value as JSON: texts as strings, numbers as numbers, lists as arrays, maps as objects.
    boost::json::value toJson() const;

    bool operator==(const ParameterValue&) const = default;

private:
    Storage value_;
};

// Parameters by name; encoded in name order.
using Parameters = std::map<std::string, ParameterValue>;

} // namespace kits::http
