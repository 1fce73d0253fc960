#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace kits::json {

// One JSON spelling of an enumerator: a text or an integer.
template <class E> struct EnumCase {
    E value;
    std::string_view text;
    std::int64_t number = 0;
    bool isNumber = false;
};

template <class E> constexpr EnumCase<E> as(E value, std::string_view text) {
    return {value, text, 0, false};
}
template <class E> constexpr EnumCase<E> as(E value, std::int64_t number) {
    return {value, {}, number, true};
}

// The table that maps an enumeration to and from JSON. Decoding looks the value up among the cases;
// a value that no case names fails, unless a fallback is declared. Encoding writes the first case
// of the enumerator, or null for an enumerator that has none.
template <class E, std::size_t N> struct EnumCases {
    std::array<EnumCase<E>, N> entries;
    std::optional<E> fallback;

    constexpr EnumCases orElse(E value) const {
        EnumCases copy = *this;
        copy.fallback = value;
        return copy;
    }
};

template <class E, class... Rest>
constexpr EnumCases<E, 1 + sizeof...(Rest)> cases(EnumCase<E> first, Rest... rest) {
    return {{first, rest...}, std::nullopt};
}

// An enumeration takes part in JSON by declaring, in its own namespace,
//     constexpr auto jsonCases(MyEnum) { return kits::json::cases(kits::json::as(MyEnum::a, "a"), ...); }
// which decoding and encoding find by argument-dependent lookup.
template <class E>
concept MappedEnum = std::is_enum_v<E> && requires {
    jsonCases(E{});
};

} // namespace kits::json
