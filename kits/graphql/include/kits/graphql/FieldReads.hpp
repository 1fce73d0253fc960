#pragma once

#include "kits/graphql/ResultMap.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The read rules behind every generated accessor. Reads never write the map and never fail: a
// missing key, a null or a value of another kind reads as absent. The one exception is
// __typename, which every delivered object carries: reading it from a map that lacks it as text
// is a programming error and ends the process.
namespace kits::graphql {

const std::string& fieldTypename(const ResultMap& map);
std::optional<std::string> fieldString(const ResultMap& map, std::string_view key);
std::optional<std::int64_t> fieldInt(const ResultMap& map, std::string_view key);
std::optional<bool> fieldBool(const ResultMap& map, std::string_view key);

// The nested object under `key`, or nullptr when the entry is not an object.
const ResultMap* objectEntry(const ResultMap& map, std::string_view key);
// The list under `key`, or nullptr when the entry is not a list.
const ResultList* listEntry(const ResultMap& map, std::string_view key);

// True when the map's __typename is one of `possibleTypes` (ends the process when it has none).
bool typenameIsOneOf(const ResultMap& map, const std::vector<std::string>& possibleTypes);

template <class T> std::optional<T> fieldObject(const ResultMap& map, std::string_view key) {
    if (const ResultMap* object = objectEntry(map, key)) {
        return T(*object);
    }
    return std::nullopt;
}

template <class T>
std::optional<std::vector<std::optional<T>>> fieldObjectList(const ResultMap& map, std::string_view key) {
    const ResultList* list = listEntry(map, key);
    if (list == nullptr) {
        return std::nullopt;
    }
    std::vector<std::optional<T>> views;
    views.reserve(list->size());
    for (const auto& element : *list) {
        views.push_back(element ? std::optional<T>(T(*element)) : std::nullopt);
    }
    return views;
}

// The fragment (or type case) T over the same map, when the map's __typename is one of T's.
template <class T> std::optional<T> conditionalFragment(const ResultMap& map) {
    if (typenameIsOneOf(map, T::possibleTypes())) {
        return T(map);
    }
    return std::nullopt;
}

} // namespace kits::graphql
