#pragma once

#include "kits/graphql/FetchResult.hpp"
#include "kits/graphql/ResultMap.hpp"
#include "kits/graphql/Selection.hpp"

#include <optional>
#include <string_view>

namespace kits::graphql {

// Reads a 2xx answer body straight from the parser's events into result maps, with no parsed tree
// in between: each member is read while the parser is on it, and each object's table is resolved
// once per type name. Gives the result the tree reader gives, or nothing when the body is one only
// the tree reader can tell apart: a "data" or member that is no object where one is read, an
// "errors" list, a key given twice, an object whose __typename is not its first member while its
// table needs it, a read that fails. The caller then reads the body through the tree, which gives
// the same result or the error with its path (parseAnswerBody does both).
std::optional<FetchResult<ResultMap>> streamAnswerBody(std::string_view body,
                                                       const Selections& rootSelections);

} // namespace kits::graphql
