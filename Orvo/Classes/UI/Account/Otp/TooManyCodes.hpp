#pragma once

#include "Core/Network/ApiFailure.hpp"

#include <cstdint>

namespace orvo {

// The refusal of a one-time-code request because too many codes were asked for: status code 23.
inline constexpr std::int64_t kTooManyCodes = 23;

inline bool isTooManyCodes(const ApiFailure& failure) {
    return failure.kind == ApiFailure::Kind::status && failure.statusCode == kTooManyCodes;
}

} // namespace orvo
