#include "kits/listdiff/ListIndexSetResult.hpp"

#include <algorithm>
#include <set>

namespace kits::listdiff {
std::optional<int> ListIndexSetResult::oldIndexFor(const DiffIdentifier& identifier) const {
    const std::optional<int> entry = identifiers.find(identifier);
    if (!entry || identifiers.state(*entry).oldIndex < 0)
        return std::nullopt;
    return identifiers.state(*entry).oldIndex;
}

std::optional<int> ListIndexSetResult::newIndexFor(const DiffIdentifier& identifier) const {
    const std::optional<int> entry = identifiers.find(identifier);
    if (!entry || identifiers.state(*entry).newIndex < 0)
        return std::nullopt;
    return identifiers.state(*entry).newIndex;
}

ListIndexSetResult ListIndexSetResult::forBatchUpdates() const {
    std::set<int> deleted(deletes.begin(), deletes.end());
    std::set<int> inserted(inserts.begin(), inserts.end());
    std::set<int> updated(updates.begin(), updates.end());
    ListIndexSetResult batch;
    for (const ListMoveIndex& move : moves) {
        if (updated.count(move.from)) {
            updated.erase(move.from);
            deleted.insert(move.from);
            inserted.insert(move.to);
        } else {
            batch.moves.push_back(move);
        }
    }
    batch.deletes.assign(deleted.begin(), deleted.end());
    batch.inserts.assign(inserted.begin(), inserted.end());
    batch.updates.assign(updated.begin(), updated.end());
    batch.identifiers = identifiers;
    return batch;
}

} // namespace kits::listdiff
