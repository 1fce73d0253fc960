/*
 * Lays out one avatar of the story strip in code and loads its picture. The ring, the disc and the
 * picture are nested squares that become circles when an avatar is shown, with a two-line title
 * below them. The gradient ring is drawn from the download's callback, and only when the picture
 * arrived without an error.
 */
#include "Classes/UI/Home/Lineup/SliderStoryCell.hpp"

#include "Classes/UI/Home/Lineup/SliderStory.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Helpers/GlobalController.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

#include <algorithm>

namespace orvo {

std::shared_ptr<SliderStoryCell> SliderStoryCell::make(platform::CGSize size) {
    auto cell = std::make_shared<SliderStoryCell>(platform::CGRect{0, 0, size.width, size.height});
    layOut(*cell, size);
    return cell;
}

void SliderStoryCell::layOut(SliderStoryCell& item, platform::CGSize size) {
    auto* cell = &item;
    // The smaller side decides, with 40 points of the height set aside for the title. At 110 by
    // 170 this is min(110, 130) - 6 = 104, and the left margin is 3.
    const double ring = std::min(size.width, size.height - 40) - 6;
    const double left = (size.width - ring) / 2;
    cell->viewMain = std::make_shared<platform::UIView>(platform::CGRect{left, 4, ring, ring});
    cell->viewBackground =
        std::make_shared<platform::UIView>(platform::CGRect{left + 3, 7, ring - 6, ring - 6});
    cell->viewBackground->setBackgroundColor(palette::darkGrey);
    cell->ivContent =
        std::make_shared<platform::UIImageView>(platform::CGRect{left + 6, 10, ring - 12, ring - 12});
    cell->ivContent->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    // The title ends at ring + 44. When the height limits the ring, the ring is height - 46, so
    // the title stops 2 points above the bottom edge.
    cell->lblTitle = std::make_shared<platform::UILabel>(platform::CGRect{4, ring + 12, size.width - 8, 32});
    cell->lblTitle->setTextColor(platform::UIColor::white());
    cell->lblTitle->setFont(platform::UIFont::systemFont(12));
    cell->lblTitle->setTextAlignment(platform::NSTextAlignment::center);
    cell->lblTitle->setNumberOfLines(2);
    // Later views lie over earlier ones, so the disc must come after the ring view and the picture
    // after the disc; otherwise the gradient would cover them.
    for (const auto& view :
         {cell->viewMain, cell->viewBackground, std::shared_ptr<platform::UIView>(cell->ivContent),
          std::shared_ptr<platform::UIView>(cell->lblTitle)}) {
        cell->contentView()->addSubview(view);
    }
}

void SliderStoryCell::showAvatar(const std::string& address, bool opened) {
    // The weak reference lets the callback find out that the cell was destroyed while its picture
    // was loading.
    platform::WeakRef<SliderStoryCell> self(this);
    kits::imagecache::setImage(*ivContent, address, platform::UIImage::named("placeholder_square"), {},
                               [self, opened](const kits::imagecache::ImageLoadResult& result) {
                                   auto* target = self.get();
                                   if (target == nullptr || result.error) {
                                       return;
                                   }
                                   GlobalController::setGradientBackground(
                                       *target->viewMain, storyRingColors(opened),
                                       target->viewMain->frame().size.width / 2);
                               });
    // The rounding does not wait for the download, so the placeholder is clipped to a circle too.
    for (auto* view :
         {static_cast<platform::UIView*>(ivContent.get()), viewMain.get(), viewBackground.get()}) {
        view->layer()->setCornerRadius(view->frame().size.width / 2);
        view->layer()->setMasksToBounds(true);
    }
}

} // namespace orvo
