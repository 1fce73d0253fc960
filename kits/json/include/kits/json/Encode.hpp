#pragma once

#include "kits/json/detail/Writer.hpp"

#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include <string>

namespace kits::json {

// Encodes `in` with the keys of its key list, in the order they are declared. An absent
// std::optional member leaves its key out (decoding reads the missing key back as absent); every
// other member is always written. An enumerator with no case in its table is written as null.
template <class T> boost::json::value encodeValue(const T& in) {
    return detail::write(in, boost::json::storage_ptr());
}

// The same, as compact JSON text.
template <class T> std::string encode(const T& in) {
    return boost::json::serialize(encodeValue(in));
}

} // namespace kits::json
