#pragma once

#include "kits/http/Error.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace kits::http {

// How much of an answer's body a request takes, enforced while the body arrives (and, for an
// answer that declares a larger Content-Length, before it does).
struct BodyLimit {
    std::uint64_t maxBytes = 0;
    enum class Overflow {
        refuse,   // the transfer stops at the limit and fails with tooLargeDescription
        keepHead, // the first maxBytes are kept; the rest is counted and dropped as it arrives
    };
    Overflow overflow = Overflow::refuse;

    static constexpr const char* tooLargeDescription = "resource exceeds maximum size";
};

// What arrived of a body under a limit.
struct BodyReceipt {
    std::uint64_t receivedBytes = 0; // kept or dropped
    bool exceeded = false;           // more than maxBytes arrived, or was declared
    bool refused = false;            // the transfer stopped there, with tooLargeDescription
};

// A body limit and what arrived under it, shared by a transport that takes the body in and the
// completion that reads the receipt. Every transport takes a limited body through it, so a cap
// holds the same on the wire and in tests.
struct BodyMeter {
    explicit BodyMeter(BodyLimit limit) : limit(limit) {}
    BodyLimit limit;
    BodyReceipt receipt;

    // Appends a piece that arrived to `body`, up to the limit; false when the transfer must stop
    // (a refusing limit reached).
    bool take(std::string& body, std::string_view piece);
    // False, and the receipt refused, when a refusing limit cannot hold a declared length.
    bool acceptsDeclaredLength(std::uint64_t length);
    // The failure of a refused body (tooLargeDescription).
    Error refusal() const;
};

} // namespace kits::http
