#pragma once

#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIRefreshControl.hpp"

#include <memory>

namespace orvo {

// The views of a genre page that its view controller draws into: the grid and its pull to refresh.
struct ExploreContentOutlets {
    platform::WeakRef<platform::UICollectionView> grid;
    std::shared_ptr<platform::UIRefreshControl> refreshControl;
};

// Registers the interface file "ExploreContentViewController" (once): a grid over the whole page,
// handed to its owner.
void registerExploreContentNib();

} // namespace orvo
