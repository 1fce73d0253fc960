#include "Classes/UI/Home/Horizontal/HomeHorizontalCell.hpp"

#include "Classes/UI/Home/Horizontal/SliderHomeHorizontalCell.hpp"

namespace orvo {

void HomeHorizontalCell::setupCollectionView() {
    SliderHomeHorizontalCell::registerNib();
    LineupColCell::setupCollectionView(platform::UIColor::rgb255(0x28, 0x28, 0x28), {0, 16, 0, 16},
                                       "SliderHomeHorizontalCell");
}

} // namespace orvo
