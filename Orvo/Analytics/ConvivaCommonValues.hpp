#pragma once

#include "Analytics/ConvivaManager.hpp"
#include "Analytics/EventValue.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Values that every video-quality content dictionary shares, and the writing rule of the
// dictionaries. Read afresh on every call.
namespace orvo::conviva {

inline constexpr std::string_view applicationName = "Orvo+ iOS";
inline constexpr std::string_view notAvailable = kNotAvailable;

// A profile with its data block is stored.
bool isSignedIn();
// The stored profile's user id as decimal text when signed in, else the device identifier.
std::string viewerId();
// The bundle's short version, or "N/A" when it has none.
std::string applicationVersion();
// The SIM operator's name, or "N/A".
std::string carrier();
// The description of the current connection technology.
std::string connectionType();
// The case name of the channel numbered 1 to 4; the first channel for any other number or none.
std::string channelName(std::optional<std::int64_t> number);

// Writes a value under a key, replacing an earlier one.
void put(ContentInfo& info, const std::string& key, platform::ServiceValue value);
// Writes a text under a key; an absent text removes the key.
void putIfPresent(ContentInfo& info, const std::string& key, const std::optional<std::string>& text);

} // namespace orvo::conviva
