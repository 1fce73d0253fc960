/*
 * Looks up a key in a map of std::any and reads the value as an integer or a string; a missing key
 * and a value of another type both give nullopt.
 */
#include "platform/foundation/UserInfo.hpp"

namespace platform {

namespace {
template <typename T> std::optional<std::int64_t> asInteger(const std::any& value) {
    if (auto number = std::any_cast<T>(&value))
        return static_cast<std::int64_t>(*number);
    return std::nullopt;
}
} // namespace

std::optional<std::int64_t> UserInfo::integer(const std::string& key) const {
    auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    const std::any& value = found->second;
    // any_cast matches only the exact stored type and converts nothing, so each integer type is
    // tried; a stored bool or double matches none.
    for (auto read : {asInteger<int>, asInteger<long>, asInteger<long long>, asInteger<short>,
                      asInteger<unsigned>, asInteger<unsigned short>}) {
        if (auto number = read(value))
            return number;
    }
    // Wider unsigned values are integers only while they fit.
    for (auto read : {asInteger<unsigned long>, asInteger<unsigned long long>}) {
        // The cast wraps values above the int64 maximum to negative ones: 18446744073709551615
        // reads as -1 and is refused.
        if (auto number = read(value); number && *number >= 0)
            return number;
    }
    return std::nullopt;
}

std::optional<std::string> UserInfo::string(const std::string& key) const {
    auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    if (auto text = std::any_cast<std::string>(&found->second))
        return *text;
    // A string literal put in a std::any is held as const char*; the null test matters because
    // std::string cannot be built from null.
    if (auto text = std::any_cast<const char*>(&found->second); text && *text)
        return std::string(*text);
    return std::nullopt;
}

} // namespace platform
