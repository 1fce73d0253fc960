#pragma once

#include "kits/graphql/ResultMap.hpp"
#include "kits/graphql/Selection.hpp"

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <optional>
#include <string>

namespace kits::graphql {

// What reading a response object gave: the result map, or why there is none.
struct ReadOutcome {
    std::optional<ResultMap> map;
    std::string error; // "lineups.data[2].lineup_type_detail: missing __typename"
};

// Reads one response object with a selection table into a result map.
//
// - A field's value is stored under its response key; a key the response leaves out gets no entry.
// - An object field holding an object is read with the nested table; a list field holding an array
//   is read element by element (an object with the element table, null stays null).
// - Everything else is stored as the JSON kind it is, so a value of the wrong kind reads as absent
//   through its accessor: text as text, an integer (or a number with an integral value) as an
//   integer, a Boolean as a Boolean, an object with all its keys. A number that is no 64-bit
//   integer, and an array holding anything but objects and nulls, are stored as null.
// - A non-null field (only __typename) that is missing, null or not text fails the read: no
//   fragment or type case could be chosen without it.
// - A fragment spread applies when the object's __typename is one of the fragment's possible
//   types; a type case applies the variant named by __typename, else its default.
ReadOutcome readResponseObject(const boost::json::object& object, const Selections& selections);

// A JSON value as a stored value, without a table (see the rules above).
Value valueFromJson(const boost::json::value& json);

} // namespace kits::graphql
