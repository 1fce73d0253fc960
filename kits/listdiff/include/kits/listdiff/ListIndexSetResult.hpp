#pragma once

#include "kits/listdiff/IdentifierIndex.hpp"

#include <optional>
#include <vector>

namespace kits::listdiff {

struct ListMoveIndex {
    int from = 0; // in the old list
    int to = 0;   // in the new list
    bool operator==(const ListMoveIndex&) const = default;
};

// What turns an old list into a new one. Deletes and updates are old positions, inserts new
// positions, each in increasing order; moves are in the order of the new list.
struct ListIndexSetResult {
    std::vector<int> inserts;
    std::vector<int> deletes;
    std::vector<int> updates;
    std::vector<ListMoveIndex> moves;

    bool hasChanges() const {
        return !inserts.empty() || !deletes.empty() || !updates.empty() || !moves.empty();
    }
    // Where the object of that identifier was and is (the last one, when it is there twice).
    std::optional<int> oldIndexFor(const DiffIdentifier& identifier) const;
    std::optional<int> newIndexFor(const DiffIdentifier& identifier) const;

    // The same changes as a collection view's batch update takes them (see batchUpdatesFor), with
    // a copy of the index.
    ListIndexSetResult forBatchUpdates() const;

    // Every identifier of either list, and where its last occurrence was and is.
    IdentifierIndex identifiers;
};

} // namespace kits::listdiff
