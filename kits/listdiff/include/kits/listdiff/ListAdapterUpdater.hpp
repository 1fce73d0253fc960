#pragma once

#include "kits/listdiff/ListBatchUpdates.hpp"
#include "kits/listdiff/ListDiffer.hpp"

#include "platform/uikit/UICollectionView.hpp"

#include <cstddef>
#include <functional>
#include <vector>

namespace kits::listdiff {

// Applies a list's changes to its collection view as one batch update, and keeps what the latest
// batches did, so that tests (and the simulator) can see the inserts, deletes, moves and reloads.
class ListAdapterUpdater {
public:
    // How many of the latest batches are kept: a list updated all session long keeps no more.
    static constexpr std::size_t kKeptBatches = 16;

    // Diffs `newObjects` against `oldObjects` (those shown) and applies the changes as one batch
    // update. The updater keeps the diff's storage for the next one: a list diffed over and over
    // takes no fresh memory once it has been diffed at its largest.
    void performUpdates(platform::UICollectionView& collectionView, const ListDiffableList& oldObjects,
                        const ListDiffableList& newObjects, const std::function<void()>& applyData);
    // `applyData` switches the adapter to the new objects inside the batch, before the
    // collection view counts its sections again.
    void performBatchUpdates(platform::UICollectionView& collectionView, const ListIndexSetResult& diff,
                             const std::function<void()>& applyData);
    // A full reload, for a list without a collection view on screen or a first fill.
    void reloadData(platform::UICollectionView& collectionView, const std::function<void()>& applyData);

    // The latest batches, oldest first (at most kKeptBatches).
    const std::vector<ListBatchUpdates>& batches() const { return batches_; }
    int reloadCount() const { return reloads_; }
    void clearHistory() {
        batches_.clear();
        reloads_ = 0;
    }

private:
    std::vector<ListBatchUpdates> batches_;
    ListDiffer differ_;
    int reloads_ = 0;
};

} // namespace kits::listdiff
