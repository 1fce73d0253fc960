#pragma once

#include "platform/uikit/UICollectionViewCell.hpp"

namespace orvo {

// The sticky section's one cell: a container that takes the home page's banner ad.
class CellSticky : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    platform::WeakRef<platform::UIView> adsView;

    // Registers the interface file "CellSticky" (once).
    static void registerNib();
};

} // namespace orvo
