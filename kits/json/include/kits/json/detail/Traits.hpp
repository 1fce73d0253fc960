#pragma once

#include "kits/json/EnumCases.hpp"

#include <boost/json/value.hpp>

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace kits::json {

// A record: a type that declares its key list as `static constexpr auto jsonKeys`.
template <class T>
concept Record = requires {
    std::tuple_size<std::remove_cvref_t<decltype(T::jsonKeys)>>::value;
};

namespace detail {

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

// A shared object: required like a plain member (null fails), decoded into a new object.
template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type {};

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T> struct IsStringMap : std::false_type {};
template <class T, class C, class A> struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

template <class T> inline constexpr bool alwaysFalse = false;

} // namespace detail
} // namespace kits::json
