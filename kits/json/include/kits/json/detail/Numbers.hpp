#pragma once

#include "kits/json/detail/Failure.hpp"

#include <boost/json/value.hpp>

#include <cstdint>

namespace kits::json::detail {

// An integer member accepts a JSON integer, or a number with no fractional part (120.0), within the
// member's range; it refuses 120.5, booleans and texts.
bool readSigned(const boost::json::value& value, std::int64_t min, std::int64_t max, std::int64_t& out,
                Failure& failure);
bool readUnsigned(const boost::json::value& value, std::uint64_t max, std::uint64_t& out, Failure& failure);

// A floating-point member accepts any JSON number.
bool readDouble(const boost::json::value& value, double& out, Failure& failure);

} // namespace kits::json::detail
