#pragma once

#include "kits/http/ParameterValue.hpp"

#include <string>

namespace kits::http {

// Encodes parameters as a query string ("a=1&b=x%20y"), in name order. Every name and value is
// percent-encoded as a value: a value can never add a parameter or change the address.
// Integers are decimal, Booleans 1 or 0, lists repeat the name with "[]", maps and JSON objects
// name their members "name[member]".
std::string encodeQuery(const Parameters& parameters);

} // namespace kits::http
