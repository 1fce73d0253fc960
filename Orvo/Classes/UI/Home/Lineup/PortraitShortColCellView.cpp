/*
 * Builds the round story card of the portrait-short row and fills it from a story group. A factory
 * registered under the card's name lays out nested round views and a title in code, then points
 * the card's weak fields at them; configuring a card works through those fields. The title is set
 * at once, while the ring waits for the picture's completion callback and takes its colours from
 * storyRingColors, as the avatars of the story strip do.
 */
#include "Classes/UI/Home/Lineup/PortraitShortColCellView.hpp"

#include "Classes/UI/Home/Lineup/PortraitCardView.hpp"
#include "Classes/UI/Home/Lineup/SliderStory.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Helpers/GlobalController.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

namespace {

// Half the width gives a circle only when the view is square, as the three round views of the
// factory are: the 94-point ring gets a radius of 47. The frame must have its final size by then.
void makeCircular(platform::UIView& view) {
    view.layer()->setCornerRadius(view.frame().size.width / 2);
    view.setClipsToBounds(true);
}

} // namespace

void PortraitShortColCellView::configureCell(const std::optional<PortraitShortItem>& item,
                                             const std::optional<graphql::MetaData>& meta) {
    const bool opened = item && item->isOpened;
    const auto& group = item ? item->storyData : std::nullopt;
    if (group) {
        if (auto* title = titileLabel.get()) {
            title->setText(group->title().value_or(""));
        }
        if (auto* picture = imageView.get()) {
            // The download can end after the card is gone, so the callback holds the ring view
            // weakly and draws nothing once it has been destroyed.
            platform::WeakRef<platform::UIView> ring(viewMain.get());
            // The ring is drawn once the download ends, whether or not the picture came.
            kits::imagecache::setImage(
                *picture, PortraitCardView::imageAddress(group->program_img().value_or(""), meta),
                platform::UIImage::named("placeholder_portrait"), {},
                [ring, opened](const kits::imagecache::ImageLoadResult&) {
                    if (auto* target = ring.get()) {
                        GlobalController::setGradientBackground(*target, storyRingColors(opened),
                                                                target->frame().size.width / 2);
                    }
                });
        }
    }
    // The cast gives the braced list a single element type, which the deduction of the loop range
    // needs.
    for (auto* view :
         {static_cast<platform::UIView*>(imageView.get()), viewMain.get(), viewBackground.get()}) {
        if (view != nullptr) {
            makeCircular(*view);
        }
    }
}

void PortraitShortColCellView::registerNib() {
    if (platform::UINib::exists("PortraitShortColCellView")) {
        return;
    }
    platform::UINib::registerNib("PortraitShortColCellView", [](platform::Object*) {
        auto card = std::make_shared<PortraitShortColCellView>(platform::CGRect{{0, 0}, kSize});
        // With a width of 100 the ring is 94 points wide, the disc 88 and the picture 82, each
        // inset by 3 from the one before; the title runs from 98 to 128.
        const double ring = kSize.width - 6;
        auto main = std::make_shared<platform::UIView>(platform::CGRect{3, 4, ring, ring});
        auto disc = std::make_shared<platform::UIView>(platform::CGRect{6, 7, ring - 6, ring - 6});
        disc->setBackgroundColor(palette::darkGrey);
        auto picture = std::make_shared<platform::UIImageView>(platform::CGRect{9, 10, ring - 12, ring - 12});
        picture->setContentMode(platform::UIViewContentMode::scaleAspectFill);
        picture->setAccessibilityIdentifier("lineup.story.image");
        // Two lines of title under the ring, within the row's 130 points inside its insets.
        auto title = std::make_shared<platform::UILabel>(platform::CGRect{2, ring + 4, kSize.width - 4, 30});
        title->setTextColor(platform::UIColor::white());
        title->setFont(platform::UIFont::systemFont(12));
        title->setTextAlignment(platform::NSTextAlignment::center);
        title->setNumberOfLines(2);
        // The order is the stacking order: the disc covers the middle of the gradient, leaving a
        // 3-point ring, and the picture goes on top of the disc.
        for (const auto& view : {main, disc, std::shared_ptr<platform::UIView>(picture),
                                 std::shared_ptr<platform::UIView>(title)}) {
            card->contentView()->addSubview(view);
        }
        card->viewMain = main.get();
        card->viewBackground = disc.get();
        card->imageView = picture.get();
        card->titileLabel = title.get();
        return std::vector<std::shared_ptr<platform::UIView>>{card};
    });
}

} // namespace orvo
