/*
 * Builds a line-up avatar by letting the inherited layOut place the views for the given size, then
 * adding the dark background and rounded corners.
 */
#include "Classes/UI/Home/Lineup/SliderStoryLineUpCell.hpp"

#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIColor.hpp"

namespace orvo {

std::shared_ptr<SliderStoryLineUpCell> SliderStoryLineUpCell::make(platform::CGSize size) {
    auto cell = std::make_shared<SliderStoryLineUpCell>(platform::CGRect{0, 0, size.width, size.height});
    layOut(*cell, size);
    cell->setBackgroundColor(palette::nearBlack);
    cell->layer()->setCornerRadius(5);
    return cell;
}

} // namespace orvo
