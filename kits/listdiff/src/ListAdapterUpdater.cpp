/*
 * Turns the difference between two object lists into section changes on a collection view. One
 * path diffs the lists, converts the diff into a batch, applies it together with the caller's data
 * change, and then keeps the batch as a record. The other path swaps the data and reloads
 * everything, recording only a count.
 */
#include "kits/listdiff/ListAdapterUpdater.hpp"

namespace kits::listdiff {

void ListAdapterUpdater::performUpdates(platform::UICollectionView& collectionView,
                                        const ListDiffableList& oldObjects,
                                        const ListDiffableList& newObjects,
                                        const std::function<void()>& applyData) {
    performBatchUpdates(collectionView, differ_.diff(oldObjects, newObjects), applyData);
}

void ListAdapterUpdater::performBatchUpdates(platform::UICollectionView& collectionView,
                                             const ListIndexSetResult& diff,
                                             const std::function<void()>& applyData) {
    ListBatchUpdates record = batchUpdatesFor(diff);
    // The block captures locals by reference, so it has to run before this call returns; only
    // afterwards is the record moved away.
    collectionView.performBatchUpdates([&] {
        applyData();
        if (!record.deletedSections.empty())
            collectionView.deleteSections(record.deletedSections);
        if (!record.insertedSections.empty())
            collectionView.insertSections(record.insertedSections);
        for (const ListMoveIndex& move : record.movedSections)
            collectionView.moveSection(move.from, move.to);
        if (!record.reloadedSections.empty())
            collectionView.reloadSections(record.reloadedSections);
    });
    // Dropping the oldest record first keeps the history at kKeptBatches entries.
    if (batches_.size() == kKeptBatches)
        batches_.erase(batches_.begin());
    batches_.push_back(std::move(record));
}

void ListAdapterUpdater::reloadData(platform::UICollectionView& collectionView,
                                    const std::function<void()>& applyData) {
    applyData();
    collectionView.reloadData();
    ++reloads_;
}

} // namespace kits::listdiff
