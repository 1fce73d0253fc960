/*
 * Builds a poster card with badges, a gallery mark and a countdown strip, and registers it as a
 * nib. The frames set by the builder fit a 104 by 150 card; layoutSubviews then refits the
 * picture, the gallery mark and the strip to the real size. The badges, the gallery mark and the
 * countdown start hidden, so whoever fills the card has to show what applies.
 */
#include "Classes/CustomView/SliderCollectionCell.hpp"

#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINib.hpp"

#include <memory>
#include <vector>

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

std::shared_ptr<platform::UILabel> badge(const CGRect& frame, UIColor colour, const std::string& text,
                                         const std::string& identifier) {
    auto label = std::make_shared<platform::UILabel>(frame);
    label->setFont(platform::UIFont::boldSystemFont(10));
    label->setTextColor(UIColor::white());
    label->setBackgroundColor(colour);
    label->setTextAlignment(platform::NSTextAlignment::center);
    label->setText(text);
    label->setAccessibilityIdentifier(identifier);
    label->setHidden(true);
    return label;
}

} // namespace

// The first call registers the builder and later calls return early. The builder makes a new card
// each time it runs, so cards share no views.
void SliderCollectionCell::registerNib() {
    if (platform::UINib::exists(nibName)) {
        return;
    }
    platform::UINib::registerNib(nibName, [](platform::Object*) {
        auto card = std::make_shared<SliderCollectionCell>(CGRect{0, 0, 104, 150});
        auto content = card->contentView();
        auto picture = std::make_shared<platform::UIImageView>(CGRect{0, 0, 104, 150});
        picture->setContentMode(platform::UIViewContentMode::scaleAspectFill);
        picture->setBackgroundColor(palette::surfaceGrey);
        picture->setAccessibilityIdentifier("poster.image");
        content->addSubview(picture);
        auto live = badge(CGRect{0, 0, 36, 16}, UIColor::red(), "LIVE", "poster.live");
        content->addSubview(live);
        // Shares its top left corner with the live badge and is added later, so it covers that
        // badge if both are shown.
        auto fresh = badge(CGRect{0, 0, 44, 16}, palette::red, "", "poster.new");
        content->addSubview(fresh);
        auto gallery = std::make_shared<platform::UIImageView>(CGRect{80, 6, 18, 18});
        gallery->setBackgroundColor(UIColor::white(0.85));
        gallery->setAccessibilityIdentifier("poster.gallery");
        gallery->setHidden(true);
        content->addSubview(gallery);
        auto comingSoon = std::make_shared<platform::UIView>(CGRect{0, 126, 104, 24});
        comingSoon->setAccessibilityIdentifier("poster.comingSoonArea");
        // The strip itself stays visible but has no background of its own; hiding the label inside
        // it is enough to show nothing.
        content->addSubview(comingSoon);
        auto countdown = std::make_shared<platform::UILabel>(CGRect{4, 4, 96, 16});
        countdown->setFont(platform::UIFont::boldSystemFont(9));
        countdown->setTextColor(UIColor::white());
        countdown->setBackgroundColor(UIColor::rgb255(250, 200, 40));
        countdown->setAccessibilityIdentifier("poster.comingSoon");
        // Hidden until the first tick.
        countdown->setHidden(true);
        comingSoon->addSubview(countdown);
        // The card's hierarchy holds the views.
        card->viewEventComingSoon = comingSoon;
        card->lblEventComingSoon = countdown;
        card->ivContent = picture;
        card->lblLive = live;
        card->lblNew = fresh;
        card->ivGallery = gallery;
        return std::vector<std::shared_ptr<platform::UIView>>{card};
    });
}

void SliderCollectionCell::updateTime() {
    if (auto* label = lblEventComingSoon.get()) {
        // This is the cell's own countdown member, not the label of the same name in registerNib;
        // it receives the label to update.
        countdown.updateTime(*label);
    }
}

void SliderCollectionCell::layoutSubviews() {
    // The base class lays out first, so the content view's size is read after that.
    platform::UICollectionViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    if (auto* picture = ivContent.get()) {
        picture->setFrame(CGRect{0, 0, size.width, size.height});
    }
    if (auto* gallery = ivGallery.get()) {
        // At 104 by 150 these sums give the builder's own frames: gallery at x 80, strip at y 126.
        // At 120 by 180 they give x 96 and y 156.
        gallery->setFrame(CGRect{size.width - 24, 6, 18, 18});
    }
    if (auto* comingSoon = viewEventComingSoon.get()) {
        comingSoon->setFrame(CGRect{0, size.height - 24, size.width, 24});
    }
}

} // namespace orvo
