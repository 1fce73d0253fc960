#pragma once

#include "GraphQL/Fragments/LineupsData.hpp"
#include "kits/listdiff/ListDiffable.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// The section entity of a home lineup, by its type string; none for a type the home page does not
// show, or for a lineup whose own items (as the home page delivered them) are empty.
// `identifier` is the lineup's position in the home list.
kits::listdiff::ListDiffablePtr sectionEntityForLineup(const graphql::LineupsData::Datum& lineup,
                                                       const std::optional<graphql::MetaData>& meta,
                                                       std::int64_t identifier);

// The number of items a lineup delivered with the home page, whichever kind of detail it has.
std::size_t deliveredItemCount(const graphql::LineupsData::Datum& lineup);

} // namespace orvo
