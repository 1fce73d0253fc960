#pragma once

#include "kits/graphql/ResultMap.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The write rules behind every generated setter. Writes never fail and validate nothing; a null new
// value leaves the key in place with a null entry.
namespace kits::graphql {

void setFieldTypename(ResultMap& map, std::string typeName);
void setFieldString(ResultMap& map, std::string_view key, std::optional<std::string> value);
void setFieldInt(ResultMap& map, std::string_view key, std::optional<std::int64_t> value);
void setFieldBool(ResultMap& map, std::string_view key, std::optional<bool> value);

// Every entry of `fragment` is stored into `owner`, the fragment's entry winning; nothing is removed.
void mergeFragment(ResultMap& owner, const ResultMap& fragment);

// The list entry for a list of objects: each element's map, or null, in order.
template <class T> ResultList objectListEntry(const std::vector<std::optional<T>>& elements) {
    ResultList list;
    list.reserve(elements.size());
    for (const auto& element : elements) {
        list.push_back(element ? std::optional<ResultMap>(element->resultMap()) : std::nullopt);
    }
    return list;
}

template <class T> Value objectEntryValue(const std::optional<T>& object) {
    return object ? Value(object->resultMap()) : Value(nullptr);
}

template <class T> Value objectListEntryValue(const std::optional<std::vector<std::optional<T>>>& list) {
    return list ? Value(objectListEntry(*list)) : Value(nullptr);
}

template <class T> void setFieldObject(ResultMap& map, std::string_view key, const std::optional<T>& object) {
    map.set(key, objectEntryValue(object));
}

template <class T>
void setFieldObjectList(ResultMap& map, std::string_view key,
                        const std::optional<std::vector<std::optional<T>>>& list) {
    map.set(key, objectListEntryValue(list));
}

// A conditional fragment member: null changes nothing, a value is merged in.
template <class T> void mergeConditionalFragment(ResultMap& owner, const std::optional<T>& fragment) {
    if (fragment) {
        mergeFragment(owner, fragment->resultMap());
    }
}

// A type-case member: null changes nothing, a value's map replaces the owner's map whole.
template <class T> void replaceWithTypeCase(ResultMap& owner, const std::optional<T>& typeCase) {
    if (typeCase) {
        owner = typeCase->resultMap();
    }
}

// In-place modification: `fn` gets mutable access to a temporary holding `current`; when it returns,
// or leaves by an exception, the temporary is written back with `set`, exactly once.
template <class T, class Set, class Fn> void modifyInPlace(T current, Set&& set, Fn&& fn) {
    try {
        std::forward<Fn>(fn)(current);
    } catch (...) {
        std::forward<Set>(set)(std::move(current));
        throw;
    }
    std::forward<Set>(set)(std::move(current));
}

} // namespace kits::graphql
