/*
 * Copies a parsed Boost.JSON tree into C++ values, with the conversion chosen at compile time from
 * the target type. The general reader dispatches on that type; the record, list and map readers
 * call it back for each member or element, so recursion follows the nesting of the type. On a
 * mismatch the innermost reader records the message, and each enclosing reader adds its key or
 * index while returning false, which builds the path from the inside out. The target may be partly
 * filled after a failure.
 */
#pragma once

#include "kits/json/EnumCases.hpp"
#include "kits/json/Key.hpp"
#include "kits/json/detail/Failure.hpp"
#include "kits/json/detail/Numbers.hpp"
#include "kits/json/detail/Traits.hpp"

#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <tuple>

namespace kits::json::detail {

// Reads one JSON value into `out` by the rules of T. Returns false and fills `failure` when the
// value does not fit. Readers never throw (beyond allocation failure).
template <class T> bool read(const boost::json::value& value, T& out, Failure& failure);

// How far past the cursor a key is looked for before a full lookup.
inline constexpr std::size_t kKeyLookahead = 4;

// Key texts are short and mostly differ in their first byte: that is compared before the rest.
inline bool sameKey(std::string_view key, std::string_view name) {
    // The empty test must precede key[0]; since the sizes are already equal, it covers name[0]
    // too.
    return key.size() == name.size() && (key.empty() || (key[0] == name[0] && key == name));
}

// Finds `name` in `object`. Answers usually list their keys in the order the record declares them,
// with a few keys the record does not list ("__typename") in between, so the entries just after the
// previous match are tried first; anything else falls back to a lookup.
inline const boost::json::value* findKey(const boost::json::object& object, std::size_t& cursor,
                                         std::string_view name) {
    // With the cursor at 2 in an object of 10 entries, entries 2 to 5 are tried; near the end the
    // window shrinks to what is left.
    const std::size_t end = std::min(object.size(), cursor + kKeyLookahead);
    const boost::json::key_value_pair* entries = object.begin();
    for (std::size_t i = cursor; i < end; ++i) {
        if (sameKey(entries[i].key(), name)) {
            cursor = i + 1;
            return &entries[i].value();
        }
    }
    // The lookup covers the whole object, so a key that lies before the cursor is still found. A
    // miss leaves the cursor where it was, and an absent key does not spoil the guess for the next
    // one.
    auto found = object.find(name);
    if (found == object.end()) {
        return nullptr;
    }
    // This can move the cursor backwards, as the following declared keys probably sit next to this
    // entry.
    cursor = static_cast<std::size_t>(found - object.begin()) + 1;
    return &found->value();
}

// A missing key and a null are treated alike for optional and lenient members. For other members a
// missing key fails here, while a null goes on to read(), which refuses it for most types with a
// type mismatch but stores it in a boost::json::value member.
template <class Owner, class Member, WhenAbsent Policy>
bool readField(const boost::json::object& object, std::size_t& cursor, const Key<Owner, Member, Policy>& key,
               Owner& owner, Failure& failure) {
    Member& member = owner.*(key.member);
    const boost::json::value* found = findKey(object, cursor, key.name);
    if (found == nullptr || found->is_null()) {
        if constexpr (IsOptional<Member>::value) {
            member.reset();
            return true;
        } else if constexpr (Policy == WhenAbsent::keepsInitialValue) {
            return true;
        } else if (found == nullptr) {
            failure.missingKey();
            failure.enterKey(key.name);
            return false;
        }
    }
    // found cannot be null here: each branch above returns when the key is missing.
    if (!read(*found, member, failure)) {
        failure.enterKey(key.name);
        return false;
    }
    return true;
}

template <Record T> bool readRecord(const boost::json::value& value, T& out, Failure& failure) {
    const boost::json::object* object = value.if_object();
    if (object == nullptr) {
        return failure.typeMismatch("object", value);
    }
    // One cursor serves the whole key list, so keys that come in declared order are found without
    // a full lookup.
    std::size_t cursor = 0;
    // The fold stops at the first key that fails, so the error reported is the first in key-list
    // order, not in text order. Keys the list does not name are ignored.
    return std::apply(
        [&](const auto&... keys) { return (readField(*object, cursor, keys, out, failure) && ...); },
        T::jsonKeys);
}

template <class E> bool readEnum(const boost::json::value& value, E& out, Failure& failure) {
    static constexpr auto table = jsonCases(E{});
    // The kinds of spelling in the table decide which JSON types are accepted at all.
    bool hasTexts = false;
    bool hasNumbers = false;
    for (const auto& entry : table.entries) {
        (entry.isNumber ? hasNumbers : hasTexts) = true;
    }
    if (const auto* text = value.if_string(); text != nullptr && hasTexts) {
        for (const auto& entry : table.entries) {
            if (!entry.isNumber && entry.text == std::string_view(*text)) {
                out = entry.value;
                return true;
            }
        }
    } else if (value.is_number() && hasNumbers) {
        // A number such as 2.0 matches the case 2, but 2.5 fails here even when the table has a
        // fallback.
        std::int64_t number = 0;
        if (!readSigned(value, std::numeric_limits<std::int64_t>::min(),
                        std::numeric_limits<std::int64_t>::max(), number, failure)) {
            return false;
        }
        for (const auto& entry : table.entries) {
            if (entry.isNumber && entry.number == number) {
                out = entry.value;
                return true;
            }
        }
    } else {
        return failure.typeMismatch(hasTexts && hasNumbers ? "string or integer"
                                    : hasTexts             ? "string"
                                                           : "integer",
                                    value);
    }
    // Only a value of an accepted type that no case names gets here. With text cases alone and a
    // fallback, "other" yields the fallback, while 7 has already failed as a type mismatch.
    if (table.fallback) {
        out = *table.fallback;
        return true;
    }
    return failure.fail("unknown value " + boost::json::serialize(value));
}

template <class T> bool readArray(const boost::json::value& value, T& out, Failure& failure) {
    const boost::json::array* array = value.if_array();
    if (array == nullptr) {
        return failure.typeMismatch("array", value);
    }
    // Clearing first makes resize() build every element anew, so lenient members start from their
    // initial values rather than from those of an earlier list.
    out.clear();
    out.resize(array->size());
    for (std::size_t i = 0; i < array->size(); ++i) {
        bool ok = false;
        if constexpr (std::same_as<typename T::value_type, bool>) {
            bool element = false; // std::vector<bool> hands out proxies, not references
            ok = read((*array)[i], element, failure);
            out[i] = element;
        } else {
            ok = read((*array)[i], out[i], failure);
        }
        if (!ok) {
            failure.enterIndex(i);
            return false;
        }
    }
    return true;
}

template <class T> bool readMap(const boost::json::value& value, T& out, Failure& failure) {
    const boost::json::object* object = value.if_object();
    if (object == nullptr) {
        return failure.typeMismatch("object", value);
    }
    out.clear();
    for (const auto& entry : *object) {
        typename T::mapped_type element{};
        if (!read(entry.value(), element, failure)) {
            failure.enterKey(entry.key());
            return false;
        }
        // The element is stored only once it has been read whole, so the entry that failed is
        // never in the map.
        out.insert_or_assign(std::string(entry.key()), std::move(element));
    }
    return true;
}

template <class T> bool read(const boost::json::value& value, T& out, Failure& failure) {
    if constexpr (std::same_as<T, bool>) {
        if (!value.is_bool()) {
            return failure.typeMismatch("boolean", value);
        }
        out = value.get_bool();
        return true;
    } else if constexpr (Integer<T> && std::is_signed_v<T>) {
        std::int64_t number = 0;
        // The range check uses the limits of T, so the narrowing cast below cannot change the
        // number: 200 for a std::int8_t is refused, not wrapped.
        if (!readSigned(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), number,
                        failure)) {
            return false;
        }
        out = static_cast<T>(number);
        return true;
    } else if constexpr (Integer<T>) {
        std::uint64_t number = 0;
        if (!readUnsigned(value, std::numeric_limits<T>::max(), number, failure)) {
            return false;
        }
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::floating_point<T>) {
        double number = 0;
        if (!readDouble(value, number, failure)) {
            return false;
        }
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::same_as<T, std::string>) {
        const boost::json::string* text = value.if_string();
        if (text == nullptr) {
            return failure.typeMismatch("string", value);
        }
        out.assign(text->data(), text->size());
        return true;
    } else if constexpr (std::same_as<T, boost::json::value>) {
        // Copied into the default allocator: the parsed document's memory goes away after decoding.
        out = boost::json::value(value, boost::json::storage_ptr());
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        // emplace() starts from a new value, whatever the optional held before. It stays engaged
        // if the read then fails.
        return read(value, out.emplace(), failure);
    } else if constexpr (IsShared<T>::value) {
        if (value.is_null()) {
            return failure.typeMismatch("object", value);
        }
        // A new object is made rather than the old one overwritten, so other holders of the
        // previous pointer see no change.
        out = std::make_shared<typename T::element_type>();
        return read(value, *out, failure);
    } else if constexpr (IsVector<T>::value) {
        return readArray(value, out, failure);
    } else if constexpr (IsStringMap<T>::value) {
        return readMap(value, out, failure);
    } else if constexpr (MappedEnum<T>) {
        return readEnum(value, out, failure);
    } else if constexpr (Record<T>) {
        return readRecord(value, out, failure);
    } else {
        // The condition depends on T, so the assertion fires only when this branch is instantiated
        // for an unsupported type.
        static_assert(alwaysFalse<T>,
                      "kits::json cannot decode this type: declare jsonKeys or jsonCases for it");
        return false;
    }
}

} // namespace kits::json::detail
