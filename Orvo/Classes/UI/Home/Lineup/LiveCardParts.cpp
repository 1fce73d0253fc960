/*
 * Builds the labels, badges and foot strip of the live cards, fills their pictures and ends their
 * countdowns. The builders return views that are not yet in any superview, except for the strip,
 * whose own parts are already nested, so the card has only to add the strip itself.
 */
#include "Classes/UI/Home/Lineup/LiveCardParts.hpp"

#include "Classes/UI/Home/Lineup/LiveTVColCellView.hpp"
#include "Extension/ColorController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

namespace orvo::live_card {

using platform::CGRect;
using platform::UIColor;

std::shared_ptr<platform::UILabel> label(CGRect frame, double size, bool bold, UIColor colour) {
    auto text = std::make_shared<platform::UILabel>(frame);
    text->setFont(bold ? platform::UIFont::boldSystemFont(size) : platform::UIFont::systemFont(size));
    text->setTextColor(colour);
    return text;
}

std::shared_ptr<platform::UILabel> badge(CGRect frame, const std::string& text, double size, UIColor ground) {
    auto caption = label(frame, size, true, UIColor::white());
    caption->setText(text);
    caption->setTextAlignment(platform::NSTextAlignment::center);
    caption->setBackgroundColor(ground);
    return caption;
}

// For a 200 by 30 frame with soonWidth 60, the status label spans x 8 to 128 and the yellow block
// x 134 to 194, leaving 6 points on either side of the block. The block is 22 high and its
// 16-point caption sits at y 3. When the strip widens, the flexible left margin keeps the block at
// the right edge.
StatusStrip statusStrip(CGRect frame, double soonWidth, double size) {
    StatusStrip parts;
    const double width = frame.size.width;
    const double height = frame.size.height;
    parts.strip = std::make_shared<platform::UIView>(frame);
    parts.strip->setAutoresizingMask(platform::flexibleWidth);
    parts.strip->setBackgroundColor(UIColor::rgb255(0xF2, 0xF2, 0xF2));
    parts.status =
        label(CGRect{8, (height - 18) / 2, width - soonWidth - 20, 18}, size, true, UIColor::black());
    parts.strip->addSubview(parts.status);
    parts.soon = std::make_shared<platform::UIView>(CGRect{width - soonWidth - 6, 4, soonWidth, height - 8});
    parts.soon->setBackgroundColor(palette::premiumYellow);
    parts.soon->layer()->setCornerRadius(4);
    parts.soon->setAutoresizingMask(platform::flexibleLeftMargin);
    parts.strip->addSubview(parts.soon);
    parts.hours = label(CGRect{0, (height - 8 - 16) / 2, soonWidth, 16}, size, true, UIColor::black());
    parts.hours->setTextAlignment(platform::NSTextAlignment::center);
    parts.soon->addSubview(parts.hours);
    return parts;
}

void showPicture(platform::UIImageView& picture, const std::optional<LiveTypeData>& item,
                 const std::optional<graphql::MetaData>& meta) {
    picture.layer()->setCornerRadius(8);
    picture.setContentMode(platform::UIViewContentMode::scaleAspectFill);
    // Without an item the rounding and content mode still apply, but the current image is left as
    // it is.
    if (!item) {
        return;
    }
    const auto placeholder = platform::UIImage::named("placeholder_landscape");
    if (item->portraitImage.empty()) {
        picture.setImage(placeholder);
    } else {
        kits::imagecache::setImage(picture, LiveTVColCellView::imageAddress(item->portraitImage, meta),
                                   placeholder);
    }
}

void stopTimer(std::shared_ptr<platform::Timer>& timer) {
    // Invalidation comes first because the run loop keeps a scheduled repeating timer alive, so
    // dropping this pointer alone would not stop it. Clearing the caller's pointer makes a
    // repeated call harmless.
    if (timer) {
        timer->invalidate();
        timer.reset();
    }
}

} // namespace orvo::live_card
