#pragma once

#include "kits/listdiff/ListBatchUpdates.hpp"
#include "kits/listdiff/ListIndexSetResult.hpp"

#include "platform/uikit/UICollectionView.hpp"

#include <functional>
#include <vector>

namespace kits::listdiff {

// Applies a list's changes to its collection view as one batch update, and keeps what each
// batch did, so that tests (and the simulator) can see the inserts, deletes, moves and reloads.
class ListAdapterUpdater {
public:
    // `applyData` switches the adapter to the new objects inside the batch, before the
    // collection view counts its sections again.
    void performBatchUpdates(platform::UICollectionView& collectionView, const ListIndexSetResult& diff,
                             const std::function<void()>& applyData);
    // A full reload, for a list without a collection view on screen or a first fill.
    void reloadData(platform::UICollectionView& collectionView, const std::function<void()>& applyData);

    const std::vector<ListBatchUpdates>& batches() const { return batches_; }
    int reloadCount() const { return reloads_; }
    void clearHistory() {
        batches_.clear();
        reloads_ = 0;
    }

private:
    std::vector<ListBatchUpdates> batches_;
    int reloads_ = 0;
};

} // namespace kits::listdiff
