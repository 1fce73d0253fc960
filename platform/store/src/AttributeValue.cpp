/*
 * Defines which values an attribute type accepts and how two values are ordered. The checks go by
 * the variant's active alternative and convert nothing. Comparison first ranks the kinds and then
 * compares within a rank, so values of different kinds still get a defined order.
 */
#include "platform/store/AttributeValue.hpp"

namespace platform {

bool valueFits(AttributeType type, const AttributeValue& value) {
    if (std::holds_alternative<std::monostate>(value)) {
        return true;
    }
    switch (type) {
    case AttributeType::string:
        return std::holds_alternative<std::string>(value);
    // The width does not limit the range: 70000 fits an integer16 attribute.
    case AttributeType::integer16:
    case AttributeType::integer32:
    case AttributeType::integer64:
        return std::holds_alternative<std::int64_t>(value);
    case AttributeType::doubleType:
        return std::holds_alternative<double>(value);
    case AttributeType::date:
        return std::holds_alternative<Date>(value);
    case AttributeType::boolean:
        return std::holds_alternative<bool>(value);
    }
    return false;
}

const char* attributeTypeName(AttributeType type) {
    switch (type) {
    case AttributeType::string:
        return "string";
    case AttributeType::integer16:
        return "integer 16";
    case AttributeType::integer32:
        return "integer 32";
    case AttributeType::integer64:
        return "integer 64";
    case AttributeType::doubleType:
        return "double";
    case AttributeType::boolean:
        return "boolean";
    case AttributeType::date:
        return "date";
    }
    return "unknown";
}

namespace {

// Rank of a value's kind in the sort order: absent, numbers, texts (as SQLite orders them).
int rank(const AttributeValue& v) {
    if (std::holds_alternative<std::monostate>(v)) {
        return 0;
    }
    return std::holds_alternative<std::string>(v) ? 2 : 1;
}

// Precondition: v is of rank 1. An absent value or a text would reach std::get<double> and throw
// std::bad_variant_access.
double number(const AttributeValue& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) {
        return static_cast<double>(*i);
    }
    if (const auto* b = std::get_if<bool>(&v)) {
        return *b ? 1.0 : 0.0;
    }
    if (const auto* d = std::get_if<Date>(&v)) {
        return d->timeIntervalSince1970;
    }
    return std::get<double>(v);
}

template <class T> int threeWay(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

int compareValues(const AttributeValue& a, const AttributeValue& b) {
    // Different ranks settle the order without looking at the contents: absent against 5 compares
    // 0 with 1 and answers -1.
    if (rank(a) != rank(b)) {
        return threeWay(rank(a), rank(b));
    }
    switch (rank(a)) {
    case 0:
        return 0;
    case 2:
        // The sign of compare() is reduced to -1, 0 or 1. Bytes decide, so "Z" (90) sorts before
        // "a" (97).
        return threeWay(std::get<std::string>(a).compare(std::get<std::string>(b)), 0);
    default:
        break;
    }
    // Two integers are compared as integers because a double cannot hold every 64-bit value:
    // 9007199254740993 would become 9007199254740992 and wrongly equal it.
    const auto* ia = std::get_if<std::int64_t>(&a);
    const auto* ib = std::get_if<std::int64_t>(&b);
    if (ia != nullptr && ib != nullptr) {
        return threeWay(*ia, *ib);
    }
    return threeWay(number(a), number(b));
}

} // namespace platform
