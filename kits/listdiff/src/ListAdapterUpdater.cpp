#include "kits/listdiff/ListAdapterUpdater.hpp"

namespace kits::listdiff {

void ListAdapterUpdater::performBatchUpdates(platform::UICollectionView& collectionView,
                                             const ListIndexSetResult& diff,
                                             const std::function<void()>& applyData) {
    const ListIndexSetResult batch = diff.forBatchUpdates();
    ListBatchUpdates record{batch.deletes, batch.inserts, batch.moves, batch.updates};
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
    batches_.push_back(std::move(record));
}

void ListAdapterUpdater::reloadData(platform::UICollectionView& collectionView,
                                    const std::function<void()>& applyData) {
    applyData();
    collectionView.reloadData();
    ++reloads_;
}

} // namespace kits::listdiff
