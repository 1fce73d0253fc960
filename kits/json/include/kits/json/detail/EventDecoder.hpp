#pragma once

#include "kits/json/detail/Shape.hpp"

#include <string_view>

namespace kits::json::detail {

// Parses `text` and fills `out`, an object of the type `shape` describes, straight from the
// parser's events: no tree is built, texts are copied once, into the members that keep them.
//
// Returns false when the text is not one JSON document, when it does not fit the type, or when it
// holds something this path leaves to the tree reader (a key written twice in one object, a type of
// ShapeKind::treeOnly). `out` is then partly filled and the caller decodes the text again through
// the tree, which gives the one authoritative result: the same value and the same DecodeError as
// if this path did not exist.
bool decodeEvents(std::string_view text, const Shape& shape, void* out);

} // namespace kits::json::detail
