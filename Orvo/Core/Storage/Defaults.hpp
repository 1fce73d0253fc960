#pragma once

#include "Core/Storage/DefaultsKey.hpp"
#include "kits/json/Decode.hpp"
#include "kits/json/Encode.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace orvo {

namespace detail {
// The stores behind the typed keys. Reads of keychain keys first move a value an earlier version
// left in the user-defaults store (see Defaults.cpp).
std::optional<std::string> readDefaultsText(std::string_view name, KeyPlace place);
void writeDefaultsText(std::string_view name, KeyPlace place, std::string_view value);
std::optional<bool> readDefaultsFlag(std::string_view name);
void writeDefaultsFlag(std::string_view name, bool value);
std::optional<std::vector<std::int64_t>> readDefaultsIds(std::string_view name);
void writeDefaultsIds(std::string_view name, const std::vector<std::int64_t>& value);
std::optional<std::string> readDefaultsRecord(std::string_view name, KeyPlace place);
void writeDefaultsRecord(std::string_view name, KeyPlace place, const std::string& json);
void removeDefaultsValue(std::string_view name, KeyPlace place);
bool containsDefaultsValue(std::string_view name, KeyPlace place, bool record);
void printUndecodableRecord(std::string_view name, const std::string& description);

// Types kept as their JSON encoding: everything but texts, flags and integer arrays.
template <class V>
inline constexpr bool storedAsRecord = !std::is_same_v<V, std::string> && !std::is_same_v<V, bool> &&
                                       !std::is_same_v<V, std::vector<std::int64_t>>;
} // namespace detail

// Typed access to the persisted-key registry (Core/Storage/DefaultsKeys.hpp). Every call goes to
// the store: nothing is cached in front of it. A value stored in another form reads as absent.
class Defaults {
public:
    // The stored value, or nothing. A record that no longer decodes reads as nothing (one
    // diagnostic line) and stays stored.
    template <class V> static std::optional<V> get(const DefaultsKey<V>& key) {
        if constexpr (std::is_same_v<V, std::string>) {
            return detail::readDefaultsText(key.name, key.place);
        } else if constexpr (std::is_same_v<V, bool>) {
            return detail::readDefaultsFlag(key.name);
        } else if constexpr (std::is_same_v<V, std::vector<std::int64_t>>) {
            return detail::readDefaultsIds(key.name);
        } else {
            auto json = detail::readDefaultsRecord(key.name, key.place);
            if (!json) {
                return std::nullopt;
            }
            auto decoded = kits::json::decode<V>(*json);
            if (!decoded) {
                detail::printUndecodableRecord(key.name, decoded.error().describe());
                return std::nullopt;
            }
            return std::move(decoded).value();
        }
    }

    // Stores the value; nothing (std::nullopt) removes the entry.
    template <class V>
    static void set(const DefaultsKey<V>& key, std::type_identity_t<std::optional<V>> value) {
        if (!value) {
            remove(key);
        } else if constexpr (std::is_same_v<V, std::string>) {
            detail::writeDefaultsText(key.name, key.place, *value);
        } else if constexpr (std::is_same_v<V, bool>) {
            detail::writeDefaultsFlag(key.name, *value);
        } else if constexpr (std::is_same_v<V, std::vector<std::int64_t>>) {
            detail::writeDefaultsIds(key.name, *value);
        } else {
            detail::writeDefaultsRecord(key.name, key.place, kits::json::encode(*value));
        }
    }
    template <class V> static void remove(const DefaultsKey<V>& key) {
        detail::removeDefaultsValue(key.name, key.place);
    }

    // True when something is stored under the key, without decoding it (the signed-in test).
    template <class V> static bool contains(const DefaultsKey<V>& key) {
        return detail::containsDefaultsValue(key.name, key.place, detail::storedAsRecord<V>);
    }
};

} // namespace orvo
