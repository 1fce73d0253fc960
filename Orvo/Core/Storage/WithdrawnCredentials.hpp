#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvo {

// Credentials a sign-out took back, remembered by their SHA-256 digest (never the value) in the
// user-defaults store until the keychain file no longer holds them. When the keychain cannot be
// written (a read-only folder, a full disk) the old values come back from its file at the next
// launch; a value remembered here then reads as absent, so it is never sent, and the launch
// removes it again before any request.
class WithdrawnCredentials {
public:
    // Remembers `values` (empty ones are skipped) beside any remembered earlier.
    static void add(const std::vector<std::string>& values);
    // Forgets `value` (a credential handed out again).
    static void forget(std::string_view value);
    // True when `value` was taken back and is not to be used.
    static bool contains(std::string_view value);
    static bool empty();
    static void clear();
};

} // namespace orvo
