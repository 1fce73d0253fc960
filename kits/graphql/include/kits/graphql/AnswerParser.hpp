#pragma once

#include "kits/graphql/FetchResult.hpp"
#include "kits/graphql/ResultMap.hpp"
#include "kits/graphql/Selection.hpp"

#include "kits/http/Result.hpp"

#include <string_view>

namespace kits::graphql {

// Turns the HTTP outcome of a fetch into its result: a transport failure, a status other than 2xx
// or a body that is no GraphQL response is an error; otherwise the data object is read with the
// query's root table, and the "errors" list is kept beside it.
FetchResult<ResultMap> parseAnswer(const http::Result& outcome, const Selections& rootSelections);

// The body of a 2xx answer read as parseAnswer reads it: straight from the parser's events when it
// can be, else through a parsed tree that lives only while it is read, in an arena of blocks (the
// first sized from the body) freed at once.
FetchResult<ResultMap> parseAnswerBody(std::string_view body, const Selections& rootSelections);

} // namespace kits::graphql
