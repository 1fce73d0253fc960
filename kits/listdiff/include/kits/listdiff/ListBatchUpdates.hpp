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

// The changes of `diff` as a collection view's batch update takes them: an object that both moved
// and changed is deleted and inserted, so that no position is reloaded and moved in one batch; the
// other updates stay reloads of their old positions.
ListBatchUpdates batchUpdatesFor(const ListIndexSetResult& diff);

} // namespace kits::listdiff
