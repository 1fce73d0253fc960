#pragma once

#include "kits/http/Provider.hpp"

#include <cstdint>
#include <functional>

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

using LimitedCompletion = std::function<void(const Result&, const BodyReceipt&)>;

// Sends `target` with `provider`'s transport and time-out, as Provider::request does, its
// answer's body held to `limit`. The completion runs once, on the main queue, with the receipt.
RequestHandle requestWithLimit(const Provider& provider, const Target& target, BodyLimit limit,
                               LimitedCompletion completion, Provider::Plugins plugins = {});

} // namespace kits::http
