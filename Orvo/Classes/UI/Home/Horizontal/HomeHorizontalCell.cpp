/*
 * Prepares a horizontal lineup's row: the card's interface file is registered first, then
 * LineupColCell receives the colour, insets and card identifier.
 */
#include "Classes/UI/Home/Horizontal/HomeHorizontalCell.hpp"

#include "Classes/UI/Home/Horizontal/SliderHomeHorizontalCell.hpp"
#include "ScreenKit/Base/Palette.hpp"

namespace orvo {

void HomeHorizontalCell::setupCollectionView() {
    SliderHomeHorizontalCell::registerNib();
    LineupColCell::setupCollectionView(palette::darkGrey, {0, 16, 0, 16}, "SliderHomeHorizontalCell");
}

} // namespace orvo
