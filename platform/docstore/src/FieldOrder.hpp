#pragma once

#include <boost/json/value.hpp>

namespace platform {

// Orders field values as the store does: null, booleans, numbers, strings, arrays, maps; within
// a kind by value. Negative, zero or positive, like strcmp.
int compareFieldValues(const boost::json::value& a, const boost::json::value& b);

} // namespace platform
