/*
 * Turns a C++ value into a boost::json::value by choosing a branch from its static type at compile
 * time. Containers, pointers and records recurse through the same entry point, and records walk
 * their jsonKeys tuple to reach each member. One storage pointer is handed down through the whole
 * recursion, so finished children are moved into their parents rather than copied.
 */
#pragma once

#include "kits/json/EnumCases.hpp"
#include "kits/json/Key.hpp"
#include "kits/json/detail/Traits.hpp"

#include <boost/json/value.hpp>

#include <concepts>
#include <cstdint>
#include <string>
#include <tuple>

namespace kits::json::detail {

// Declared ahead because the record helpers below call it while its own definition calls them.
template <class T> boost::json::value write(const T& in, const boost::json::storage_ptr& storage);

template <class Owner, class Member, WhenAbsent Policy>
void writeField(boost::json::object& object, const Key<Owner, Member, Policy>& key, const Owner& owner) {
    const Member& member = owner.*(key.member);
    if constexpr (IsOptional<Member>::value) {
        if (!member) {
            return; // an absent optional leaves its key out
        }
    }
    // Emplace keeps an existing entry, so if two keys share a name the first one listed wins.
    object.emplace(key.name, write(member, object.storage()));
}

template <Record T> boost::json::value writeRecord(const T& in, const boost::json::storage_ptr& storage) {
    boost::json::object object(storage);
    // An upper bound: absent optionals take no entry.
    object.reserve(std::tuple_size_v<std::remove_cvref_t<decltype(T::jsonKeys)>>);
    // The comma fold runs left to right, so keys come out in jsonKeys order.
    std::apply([&](const auto&... keys) { (writeField(object, keys, in), ...); }, T::jsonKeys);
    return object;
}

template <class E> boost::json::value writeEnum(E in, const boost::json::storage_ptr& storage) {
    static constexpr auto table = jsonCases(E{});
    // The first entry holding the value wins, so with several spellings for one value the earliest
    // is written.
    for (const auto& entry : table.entries) {
        if (entry.value == in) {
            if (entry.isNumber) {
                return boost::json::value(entry.number, storage);
            }
            return boost::json::value(boost::json::string_view(entry.text.data(), entry.text.size()),
                                      storage);
        }
    }
    // A value outside the table becomes null; the table's fallback is not consulted here.
    return boost::json::value(nullptr, storage);
}

template <class T> boost::json::value write(const T& in, const boost::json::storage_ptr& storage) {
    if constexpr (std::same_as<T, bool>) {
        return boost::json::value(in, storage);
    } else if constexpr (Integer<T> && std::is_signed_v<T>) {
        return boost::json::value(static_cast<std::int64_t>(in), storage);
    } else if constexpr (Integer<T>) {
        return boost::json::value(static_cast<std::uint64_t>(in), storage);
    } else if constexpr (std::floating_point<T>) {
        return boost::json::value(static_cast<double>(in), storage);
    } else if constexpr (std::same_as<T, std::string>) {
        return boost::json::value(boost::json::string_view(in.data(), in.size()), storage);
    } else if constexpr (std::same_as<T, boost::json::value>) {
        return boost::json::value(in, storage);
    } else if constexpr (IsOptional<T>::value) {
        // Reached empty only as an element, map entry, root or nested optional, since writeField
        // drops an empty member first.
        return in ? write(*in, storage) : boost::json::value(nullptr, storage);
    } else if constexpr (IsShared<T>::value) {
        // Unlike an empty optional, a null pointer member keeps its key, with null as the value.
        return in ? write(*in, storage) : boost::json::value(nullptr, storage);
    } else if constexpr (IsVector<T>::value) {
        boost::json::array array(storage);
        array.reserve(in.size());
        for (const auto& element : in) {
            // The cast makes T deduce as the element type even where std::vector<bool> yields a
            // proxy.
            array.push_back(write(static_cast<const typename T::value_type&>(element), storage));
        }
        return array;
    } else if constexpr (IsStringMap<T>::value) {
        boost::json::object object(storage);
        object.reserve(in.size());
        for (const auto& [name, element] : in) {
            object.emplace(name, write(element, storage));
        }
        return object;
    } else if constexpr (MappedEnum<T>) {
        return writeEnum(in, storage);
    } else if constexpr (Record<T>) {
        return writeRecord(in, storage);
    } else {
        static_assert(alwaysFalse<T>,
                      "kits::json cannot encode this type: declare jsonKeys or jsonCases for it");
        return {};
    }
}

} // namespace kits::json::detail
