#pragma once

#include "Extension/Extension+UIViewNib.hpp"
#include "platform/uikit/UICollectionView.hpp"

#include <string>

namespace orvo {

// Registers the interface file named after the cell class, under that name as reuse identifier.
template <class Cell> void registerCellNib(platform::UICollectionView& collectionView) {
    collectionView.registerNib(nib<Cell>(), identifier<Cell>());
}

// Registers the interface file named after the view class for supplementary views of `kind`,
// under that name as reuse identifier.
template <class View>
void registerSupplementaryNib(platform::UICollectionView& collectionView, const std::string& kind) {
    collectionView.registerSupplementaryNib(nib<View>(), kind, identifier<View>());
}

} // namespace orvo
