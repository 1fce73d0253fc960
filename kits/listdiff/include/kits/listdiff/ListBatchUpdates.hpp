#pragma once

#include "kits/listdiff/ListIndexSetResult.hpp"

#include <vector>

namespace kits::listdiff {

// The section changes one batch update applied to the collection view, in the order the
// collection view received them; kept by the updater for whoever wants to see them.
struct ListBatchUpdates {
    std::vector<int> deletedSections;  // old positions
    std::vector<int> insertedSections; // new positions
    std::vector<ListMoveIndex> movedSections;
    std::vector<int> reloadedSections; // old positions
    bool operator==(const ListBatchUpdates&) const = default;
};

} // namespace kits::listdiff
