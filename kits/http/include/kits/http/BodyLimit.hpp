#pragma once

#include "kits/http/BodyMeter.hpp"
#include "kits/http/Provider.hpp"

#include <functional>

namespace kits::http {

using LimitedCompletion = std::function<void(const Result&, const BodyReceipt&)>;

// Sends `target` with `provider`'s transport and time-out, as Provider::request does, its
// answer's body held to `limit`. The completion runs once, on the main queue, with the receipt.
RequestHandle requestWithLimit(const Provider& provider, const Target& target, BodyLimit limit,
                               LimitedCompletion completion, Provider::Plugins plugins = {});

} // namespace kits::http
