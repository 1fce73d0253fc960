/*
 * Keeps a persistent list of SHA-256 hex digests under one user-defaults key. Lookups and edits
 * read the list afresh and hold nothing in memory between calls; changes go back through store. A
 * value is hashed before it is compared or saved, so its plain text never enters the list.
 */
#include "Core/Storage/WithdrawnCredentials.hpp"

#include "platform/foundation/SHA256.hpp"
#include "platform/foundation/UserDefaults.hpp"

#include <algorithm>

namespace orvo {

namespace {

constexpr std::string_view kKey = "withdrawnCredentials";

std::string digest(std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (auto byte : platform::sha256(value)) {
        // Unsigned, so the shift below cannot bring in a sign bit: 0xA7 gives index 10, then 7,
        // and so "a7".
        const auto bits = static_cast<unsigned char>(byte);
        hex += kHex[bits >> 4];
        hex += kHex[bits & 0x0f];
    }
    return hex;
}

std::vector<std::string> stored() {
    return platform::UserDefaults::standard().stringArray(kKey).value_or(std::vector<std::string>{});
}

void store(const std::vector<std::string>& digests) {
    auto& defaults = platform::UserDefaults::standard();
    // An empty list removes the key instead of saving an empty array.
    if (digests.empty()) {
        defaults.remove(kKey);
    } else {
        defaults.setStringArray(kKey, digests);
    }
}

} // namespace

void WithdrawnCredentials::add(const std::vector<std::string>& values) {
    auto digests = stored();
    for (const auto& value : values) {
        if (value.empty()) {
            continue;
        }
        auto hex = digest(value);
        // Skips a digest already listed, including one added earlier in this same call.
        if (std::find(digests.begin(), digests.end(), hex) == digests.end()) {
            digests.push_back(std::move(hex));
        }
    }
    store(digests);
}

void WithdrawnCredentials::forget(std::string_view value) {
    auto digests = stored();
    const auto hex = digest(value);
    const auto end = std::remove(digests.begin(), digests.end(), hex);
    // Writes only when something was removed.
    if (end != digests.end()) {
        digests.erase(end, digests.end());
        store(digests);
    }
}

bool WithdrawnCredentials::contains(std::string_view value) {
    const auto digests = stored();
    // With nothing remembered, the value is not hashed at all.
    return !digests.empty() && std::find(digests.begin(), digests.end(), digest(value)) != digests.end();
}

bool WithdrawnCredentials::empty() {
    return stored().empty();
}

void WithdrawnCredentials::clear() {
    store({});
}

} // namespace orvo
