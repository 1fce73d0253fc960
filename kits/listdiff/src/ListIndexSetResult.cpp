/*
 * Answers where an identifier stood in the old and new lists, and reshapes a diff for a batch
 * update.
 */
#include "kits/listdiff/ListIndexSetResult.hpp"

#include "kits/listdiff/ListBatchUpdates.hpp"

namespace kits::listdiff {

std::optional<int> ListIndexSetResult::oldIndexFor(const DiffIdentifier& identifier) const {
    const std::optional<int> entry = identifiers.find(identifier);
    // An identifier found only in the new list has a negative old index; a repeated one yields its
    // last occurrence.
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

// A section both moved and changed, say 0 to 2, becomes delete 0 and insert 2, leaving updates and
// moves.
ListIndexSetResult ListIndexSetResult::forBatchUpdates() const {
    ListBatchUpdates batch = batchUpdatesFor(*this);
    ListIndexSetResult result;
    result.inserts = std::move(batch.insertedSections);
    result.deletes = std::move(batch.deletedSections);
    result.updates = std::move(batch.reloadedSections);
    result.moves = std::move(batch.movedSections);
    result.identifiers = identifiers;
    return result;
}

} // namespace kits::listdiff
