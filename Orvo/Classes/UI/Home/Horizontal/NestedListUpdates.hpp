#pragma once

#include "kits/listdiff/ListAdapter.hpp"
#include "platform/uikit/UICollectionView.hpp"

namespace orvo {

// Diffs a section's nested list. The home list reuses section cells: when this adapter's collection
// view now belongs to another section's adapter, this one lets it go (its next cell brings a view
// again) and updates without a view, so it never applies its changes to the other section's list.
// Gives a section's nested list the collection view of the cell it was just handed. A reused cell's
// view may still be drawn by the adapter of the section that had it before, even when this adapter
// had it earlier still: the view is taken back and reloaded from this section's objects.
inline void attachNestedList(kits::listdiff::ListAdapter& adapter, platform::UICollectionView& list) {
    if (list.dataSource() != static_cast<platform::UICollectionViewDataSource*>(&adapter)) {
        adapter.setCollectionView(nullptr);
    }
    adapter.setCollectionView(&list);
}

inline void performNestedUpdates(kits::listdiff::ListAdapter& adapter) {
    auto* list = adapter.collectionView();
    if (list != nullptr &&
        list->dataSource() != static_cast<platform::UICollectionViewDataSource*>(&adapter)) {
        adapter.setCollectionView(nullptr);
    }
    adapter.performUpdates(false);
}

} // namespace orvo
