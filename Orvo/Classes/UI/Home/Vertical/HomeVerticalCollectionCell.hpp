#pragma once

#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"

#include <string>

namespace orvo {

// The cell of a vertical lineup: a column of full-width cards that does not scroll by itself (the
// home list does).
class HomeVerticalCollectionCell : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    platform::WeakRef<platform::UICollectionView> collectionView;
    const std::string horizontalSliderCollectionCell = "HorizontalSliderCollectionCell";

    // Colours #282828, the card's interface file registered, scrolling off.
    void bind();

    // Registers the interface file "HomeVerticalCollectionCell" (once).
    static void registerNib();
};

} // namespace orvo
