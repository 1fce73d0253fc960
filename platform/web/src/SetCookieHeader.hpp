#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// One Set-Cookie header value split as browsers split it: the name and value before the first
// ";", then the attributes, names in any case, each the last of its name that reads.
struct SetCookieHeader {
    std::string name;
    std::string value;
    std::optional<std::string> domain;  // lower case, a leading "." dropped ("" for "Domain=.")
    std::optional<std::string> path;    // only one that starts with "/"
    std::optional<std::int64_t> maxAge; // seconds; a larger number than fits is the largest
    std::optional<double> expires;      // seconds since the Unix epoch
    bool secure = false;
    bool httpOnly = false;

    // None for a value without "=" in its first part or with an empty name. An attribute whose
    // value is longer than `maxAttributeBytes`, or does not read (a Max-Age that is not a whole
    // number, an Expires that is no date), is passed over.
    static std::optional<SetCookieHeader> parse(std::string_view text, std::size_t maxAttributeBytes);
};

} // namespace platform
