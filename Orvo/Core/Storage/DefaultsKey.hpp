#pragma once

#include <string_view>

namespace orvo {

// Where a typed key keeps its value.
enum class KeyPlace {
    defaults, // the standard user-defaults store
    keychain, // the keychain stand-in: credentials, never in the user-defaults store
};

// A typed key of the persisted-key registry: its name in the store and its value type. The value
// type chooses the storage form: std::string as a text, bool as a flag, std::vector<std::int64_t>
// as an integer array, and any other type (a record, or a list of records) as its JSON encoding,
// kept as a data value (as JSON text in the keychain).
template <class Value> struct DefaultsKey {
    using ValueType = Value;

    std::string_view name;
    KeyPlace place = KeyPlace::defaults;
};

} // namespace orvo
