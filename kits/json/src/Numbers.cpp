/*
 * Converts a parsed JSON number to a signed, unsigned or floating value. The parser may hold a
 * number as int64, uint64 or double, so each reader tries all three, and the integer readers then
 * apply the caller's range. On failure the message goes into the Failure, false is returned and
 * the output is left untouched.
 */
#include "kits/json/detail/Numbers.hpp"

#include <charconv>
#include <cmath>
#include <string>

namespace kits::json::detail {
namespace {

// 2^63: the first double past the int64 range (INT64_MAX itself is not a double).
constexpr double kTwoTo63 = 9223372036854775808.0;

// to_chars writes no terminating zero, so the string is built from the two pointers.
std::string shortest(double number) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return ec == std::errc() ? std::string(buffer, end) : std::string("a non-integral number");
}

template <class N> bool outOfRange(N got, std::int64_t min, std::uint64_t max, Failure& failure) {
    return failure.fail("expected integer in [" + std::to_string(min) + ", " + std::to_string(max) +
                        "], got " + std::to_string(got));
}

} // namespace

bool readSigned(const boost::json::value& value, std::int64_t min, std::int64_t max, std::int64_t& out,
                Failure& failure) {
    std::int64_t number = 0;
    if (const auto* i = value.if_int64()) {
        number = *i;
    } else if (const auto* u = value.if_uint64()) {
        if (*u > static_cast<std::uint64_t>(max)) {
            return outOfRange(*u, min, static_cast<std::uint64_t>(max), failure);
        }
        number = static_cast<std::int64_t>(*u);
    } else if (const auto* d = value.if_double()) {
        // 2.0 is accepted as 2 and 2.5 is refused. Infinity needs its own test because trunc
        // returns it unchanged.
        if (!std::isfinite(*d) || std::trunc(*d) != *d) {
            return failure.fail("expected integer, got " + shortest(*d));
        }
        // Must precede the cast, which is undefined for a double outside int64. -2^63 fits
        // exactly; 2^63 does not.
        if (*d < -kTwoTo63 || *d >= kTwoTo63) {
            return failure.fail("expected integer in [" + std::to_string(min) + ", " + std::to_string(max) +
                                "], got " + shortest(*d));
        }
        number = static_cast<std::int64_t>(*d);
    } else {
        return failure.typeMismatch("integer", value);
    }
    if (number < min || number > max) {
        return outOfRange(number, min, static_cast<std::uint64_t>(max), failure);
    }
    out = number;
    return true;
}

bool readUnsigned(const boost::json::value& value, std::uint64_t max, std::uint64_t& out, Failure& failure) {
    std::uint64_t number = 0;
    if (const auto* i = value.if_int64()) {
        // Tested before the cast, which would turn -1 into 2^64 - 1.
        if (*i < 0) {
            return outOfRange(*i, 0, max, failure);
        }
        number = static_cast<std::uint64_t>(*i);
    } else if (const auto* u = value.if_uint64()) {
        number = *u;
    } else if (const auto* d = value.if_double()) {
        if (!std::isfinite(*d) || std::trunc(*d) != *d) {
            return failure.fail("expected integer, got " + shortest(*d));
        }
        // Twice 2^63 is exactly 2^64, the first double past the uint64 range.
        if (*d < 0 || *d >= 2 * kTwoTo63) {
            return failure.fail("expected integer in [0, " + std::to_string(max) + "], got " + shortest(*d));
        }
        number = static_cast<std::uint64_t>(*d);
    } else {
        return failure.typeMismatch("integer", value);
    }
    if (number > max) {
        return outOfRange(number, 0, max, failure);
    }
    out = number;
    return true;
}

// Integers beyond 2^53 may be rounded rather than refused: 9007199254740993 becomes
// 9007199254740992.
bool readDouble(const boost::json::value& value, double& out, Failure& failure) {
    if (const auto* d = value.if_double()) {
        out = *d;
    } else if (const auto* i = value.if_int64()) {
        out = static_cast<double>(*i);
    } else if (const auto* u = value.if_uint64()) {
        out = static_cast<double>(*u);
    } else {
        return failure.typeMismatch("number", value);
    }
    return true;
}

} // namespace kits::json::detail
