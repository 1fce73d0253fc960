#pragma once

#include "platform/uikit/Object.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UITextField.hpp"

namespace orvo {

// The views of the item grid that it draws into: the grid and the sort field above it.
struct ItemsOutlets {
    platform::WeakRef<platform::UICollectionView> grid;
    platform::WeakRef<platform::UITextField> sort;
};

} // namespace orvo
