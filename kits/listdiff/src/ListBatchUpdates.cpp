#include "kits/listdiff/ListBatchUpdates.hpp"

#include <algorithm>
#include <iterator>

namespace kits::listdiff {

// Every list of a diff is in increasing order but its moves' old positions, so the batch is merged
// from them in one pass each, with a mark per updated old position.
ListBatchUpdates batchUpdatesFor(const ListIndexSetResult& diff) {
    enum Mark : char { other, updated, replaced }; // replaced: moved and changed, deleted and inserted
    std::vector<Mark> marks(diff.updates.empty() ? 0 : static_cast<std::size_t>(diff.updates.back()) + 1,
                            other);
    for (int from : diff.updates)
        marks[static_cast<std::size_t>(from)] = updated;
    ListBatchUpdates batch;
    std::vector<int> replacedFrom, replacedTo;
    for (const ListMoveIndex& move : diff.moves) {
        const auto from = static_cast<std::size_t>(move.from);
        if (from < marks.size() && marks[from] == updated) {
            marks[from] = replaced;
            replacedTo.push_back(move.to); // increasing, as the moves are in the new list's order
        } else {
            batch.movedSections.push_back(move);
        }
    }
    for (int from : diff.updates)
        (marks[static_cast<std::size_t>(from)] == replaced ? replacedFrom : batch.reloadedSections)
            .push_back(from);
    std::merge(diff.deletes.begin(), diff.deletes.end(), replacedFrom.begin(), replacedFrom.end(),
               std::back_inserter(batch.deletedSections));
    std::merge(diff.inserts.begin(), diff.inserts.end(), replacedTo.begin(), replacedTo.end(),
               std::back_inserter(batch.insertedSections));
    return batch;
}

} // namespace kits::listdiff
