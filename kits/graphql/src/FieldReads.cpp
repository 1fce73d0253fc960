/*
 * Typed reads of single entries from a result map. Scalars are copied out as optionals, while
 * objects and lists are returned as pointers into the map. Absent or mismatched entries give an
 * empty result, except for __typename, whose absence ends the process.
 */
#include "kits/graphql/FieldReads.hpp"

#include <cstdio>
#include <cstdlib>

namespace kits::graphql {

namespace {

// Absent, null and differently typed entries all give nullopt, so a caller cannot tell them apart.
// No conversion is tried: text holding digits is not an integer here.
template <class T> std::optional<T> scalarEntry(const ResultMap& map, std::string_view key) {
    const Value* value = map.find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (const T* scalar = std::get_if<T>(value)) {
        return *scalar;
    }
    return std::nullopt;
}

[[noreturn]] void missingTypename() {
    std::fputs("GraphQL: result object without a textual __typename\n", stderr);
    std::abort();
}

} // namespace

const std::string& fieldTypename(const ResultMap& map) {
    const Value* value = map.find("__typename");
    if (value == nullptr) {
        missingTypename();
    }
    const auto* text = std::get_if<std::string>(value);
    if (text == nullptr) {
        missingTypename();
    }
    return *text;
}

std::optional<std::string> fieldString(const ResultMap& map, std::string_view key) {
    return scalarEntry<std::string>(map, key);
}

std::optional<std::int64_t> fieldInt(const ResultMap& map, std::string_view key) {
    return scalarEntry<std::int64_t>(map, key);
}

std::optional<bool> fieldBool(const ResultMap& map, std::string_view key) {
    return scalarEntry<bool>(map, key);
}

// The pointer refers to the map's own entry, so it must not be used after that entry is replaced
// or destroyed.
const ResultMap* objectEntry(const ResultMap& map, std::string_view key) {
    const Value* value = map.find(key);
    return value == nullptr ? nullptr : std::get_if<ResultMap>(value);
}

const ResultList* listEntry(const ResultMap& map, std::string_view key) {
    const Value* value = map.find(key);
    return value == nullptr ? nullptr : std::get_if<ResultList>(value);
}

// Goes through fieldTypename, so a map without a textual __typename aborts instead of giving
// false.
bool typenameIsOneOf(const ResultMap& map, const std::vector<std::string>& possibleTypes) {
    const std::string& name = fieldTypename(map);
    return std::find(possibleTypes.begin(), possibleTypes.end(), name) != possibleTypes.end();
}

} // namespace kits::graphql
