#pragma once

#include "kits/json/EnumCases.hpp"
#include "kits/json/Key.hpp"
#include "kits/json/detail/Failure.hpp"
#include "kits/json/detail/Reader.hpp"
#include "kits/json/detail/Traits.hpp"

#include <boost/json/value.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace kits::json::detail {

// What the event decoder needs to know of a C++ type to fill it straight from the parser's events,
// without a parsed tree: one constant table per type, built from the same key lists and rules the
// tree reader follows. Everything the tables point to is a small function of one type; the decoding
// machine itself is not a template (EventDecoder.cpp).
struct Shape;

enum class ShapeKind : std::uint8_t {
    leaf,     // a boolean, number, text or enumeration: takes scalars and texts through its hooks
    value,    // a boost::json::value: takes anything
    optional, // null resets it, anything else goes to the contained value
    shared,   // a std::shared_ptr: null fails, anything else goes to a new object
    array,    // a std::vector, filled element by element
    map,      // a std::map from texts, filled entry by entry
    record,   // a type with a key list
    treeOnly, // left to the tree reader (std::vector<bool>, records of more than 64 keys)
};

// What a record member's missing key (or null) means.
enum class Absence : std::uint8_t {
    fails,  // the record fails (null goes to the member's own rules: only a JSON value accepts it)
    keeps,  // the member keeps its initial value
    resets, // a std::optional member is reset
};

struct FieldShape {
    std::string_view name;
    const Shape* shape;
    void* (*at)(void* owner);
    Absence absence;
};

struct Shape {
    ShapeKind kind;
    // leaf: reads a null, boolean or number (nullptr refuses them); reads a text (nullptr refuses).
    // An optional text has a text hook of its own, which builds the text in place.
    bool (*scalar)(void* out, const boost::json::value& scalar) = nullptr;
    bool (*text)(void* out, std::string_view text) = nullptr;
    // leaf of an integer type: reads a JSON integer that fits in std::int64_t without building a
    // value first, by the same range rules (nullptr: the scalar hook reads it).
    bool (*integer)(void* out, std::int64_t number) = nullptr;
    // optional, shared: the contained value's shape; array: the element's; map: the entry value's.
    const Shape* inner = nullptr;
    // optional, shared: emplaces and returns the contained value; array: appends and returns an
    // element.
    void* (*emplace)(void* out) = nullptr;
    // optional: resets; array and map: empties.
    void (*clear)(void* out) = nullptr;
    // map: adds an entry and returns its value, nullptr when the key is there already.
    void* (*entry)(void* out, std::string_view key) = nullptr;
    // record: its members in key-list order.
    const FieldShape* fields = nullptr;
    std::size_t fieldCount = 0;
    // record: one bit per key length (modulo 64) among its keys; a key whose bit is clear is not
    // one of them, without comparing it to each.
    std::uint64_t keyLengths = 0;
};

constexpr std::uint64_t lengthBit(std::size_t length) {
    return std::uint64_t{1} << (length % 64);
}

// The most members a record may have for the event decoder (which keeps one bit per member).
inline constexpr std::size_t kMaxEventFields = 64;

template <class T> constexpr Shape makeShape();

template <class T> inline constexpr Shape shapeOf = makeShape<T>();

template <class K> struct KeyParts;
template <class Owner, class Member, WhenAbsent Policy> struct KeyParts<Key<Owner, Member, Policy>> {
    using MemberType = Member;
    static constexpr WhenAbsent policy = Policy;
};

template <class T, std::size_t I> void* memberAt(void* owner) {
    return &(static_cast<T*>(owner)->*(std::get<I>(T::jsonKeys).member));
}

template <class T, std::size_t I> constexpr FieldShape fieldShape() {
    using Parts = KeyParts<std::remove_cvref_t<decltype(std::get<I>(T::jsonKeys))>>;
    using Member = typename Parts::MemberType;
    const Absence absence = IsOptional<Member>::value                        ? Absence::resets
                            : Parts::policy == WhenAbsent::keepsInitialValue ? Absence::keeps
                                                                             : Absence::fails;
    return {std::get<I>(T::jsonKeys).name, &shapeOf<Member>, &memberAt<T, I>, absence};
}

template <class T, std::size_t... I> constexpr auto makeFields(std::index_sequence<I...>) {
    return std::array<FieldShape, sizeof...(I)>{fieldShape<T, I>()...};
}

template <class T>
inline constexpr auto fieldsOf =
    makeFields<T>(std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(T::jsonKeys)>>>{});

// Scalars go through the tree reader's own rules: the same ranges, the same refusals.
template <class T> bool readScalar(void* out, const boost::json::value& scalar) {
    Failure ignored;
    return read(scalar, *static_cast<T*>(out), ignored);
}

template <class T> bool readInteger(void* out, std::int64_t number) {
    if constexpr (std::is_signed_v<T>) {
        constexpr auto min = static_cast<std::int64_t>(std::numeric_limits<T>::min());
        constexpr auto max = static_cast<std::int64_t>(std::numeric_limits<T>::max());
        if (number < min || number > max) {
            return false;
        }
    } else {
        constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        if (number < 0 || static_cast<std::uint64_t>(number) > max) {
            return false;
        }
    }
    *static_cast<T*>(out) = static_cast<T>(number);
    return true;
}

template <class T> constexpr std::uint64_t keyLengthsOf() {
    std::uint64_t lengths = 0;
    for (const FieldShape& field : fieldsOf<T>) {
        lengths |= lengthBit(field.name.size());
    }
    return lengths;
}

template <class E> bool readEnumText(void* out, std::string_view text) {
    static constexpr auto table = jsonCases(E{});
    bool hasTexts = false;
    for (const auto& entry : table.entries) {
        if (!entry.isNumber) {
            hasTexts = true;
            if (entry.text == text) {
                *static_cast<E*>(out) = entry.value;
                return true;
            }
        }
    }
    if (hasTexts && table.fallback) {
        *static_cast<E*>(out) = *table.fallback;
        return true;
    }
    return false;
}

template <class T> constexpr Shape makeShape() {
    if constexpr (Integer<T>) {
        Shape shape{ShapeKind::leaf, &readScalar<T>};
        shape.integer = &readInteger<T>;
        return shape;
    } else if constexpr (std::same_as<T, bool> || std::floating_point<T>) {
        return {ShapeKind::leaf, &readScalar<T>};
    } else if constexpr (std::same_as<T, std::string>) {
        return {ShapeKind::leaf, nullptr, [](void* out, std::string_view text) {
                    static_cast<std::string*>(out)->assign(text.data(), text.size());
                    return true;
                }};
    } else if constexpr (std::same_as<T, boost::json::value>) {
        return {ShapeKind::value};
    } else if constexpr (IsOptional<T>::value) {
        using Inner = typename T::value_type;
        Shape shape{ShapeKind::optional};
        shape.inner = &shapeOf<Inner>;
        shape.emplace = [](void* out) -> void* { return &static_cast<T*>(out)->emplace(); };
        shape.clear = [](void* out) { static_cast<T*>(out)->reset(); };
        if constexpr (std::same_as<Inner, std::string>) {
            shape.text = [](void* out, std::string_view text) {
                static_cast<T*>(out)->emplace(text.data(), text.size());
                return true;
            };
        }
        return shape;
    } else if constexpr (IsShared<T>::value) {
        using Inner = typename T::element_type;
        Shape shape{ShapeKind::shared};
        shape.inner = &shapeOf<Inner>;
        shape.emplace = [](void* out) -> void* {
            auto& pointer = *static_cast<T*>(out);
            pointer = std::make_shared<Inner>();
            return pointer.get();
        };
        return shape;
    } else if constexpr (std::same_as<T, std::vector<bool>>) {
        return {ShapeKind::treeOnly}; // std::vector<bool> hands out proxies, not references
    } else if constexpr (IsVector<T>::value) {
        Shape shape{ShapeKind::array};
        shape.inner = &shapeOf<typename T::value_type>;
        shape.emplace = [](void* out) -> void* { return &static_cast<T*>(out)->emplace_back(); };
        shape.clear = [](void* out) { static_cast<T*>(out)->clear(); };
        return shape;
    } else if constexpr (IsStringMap<T>::value) {
        Shape shape{ShapeKind::map};
        shape.inner = &shapeOf<typename T::mapped_type>;
        shape.clear = [](void* out) { static_cast<T*>(out)->clear(); };
        shape.entry = [](void* out, std::string_view key) -> void* {
            auto placed = static_cast<T*>(out)->try_emplace(std::string(key));
            return placed.second ? &placed.first->second : nullptr;
        };
        return shape;
    } else if constexpr (MappedEnum<T>) {
        return {ShapeKind::leaf, &readScalar<T>, &readEnumText<T>};
    } else if constexpr (Record<T>) {
        if constexpr (fieldsOf<T>.size() > kMaxEventFields) {
            return {ShapeKind::treeOnly};
        } else {
            Shape shape{ShapeKind::record};
            shape.fields = fieldsOf<T>.data();
            shape.fieldCount = fieldsOf<T>.size();
            shape.keyLengths = keyLengthsOf<T>();
            return shape;
        }
    } else {
        static_assert(alwaysFalse<T>,
                      "kits::json cannot decode this type: declare jsonKeys or jsonCases for it");
        return {ShapeKind::treeOnly};
    }
}

} // namespace kits::json::detail
