/*
 * Draws one portrait card and builds its views in code. registerNib stores a factory under the
 * card's identifier; a card made by it has its subviews added and its weak outlets set, and bind
 * later fills these from an entity. Cells are reused, so bind decides both badges' visibility anew
 * on each call.
 */
#include "Classes/UI/Home/Horizontal/SliderHomeHorizontalCell.hpp"

#include "Classes/UI/Home/Lineup/CardBadge.hpp"
#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIBezierPath.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;

void SliderHomeHorizontalCell::bind(const SliderHomeHorizontalCellEntity& item) {
    if (auto* picture = ivContent.get()) {
        picture->layer()->setCornerRadius(5);
        picture->setClipsToBounds(true);
        // Runs for an item without a picture too, with "-" in place of the address, and passes the
        // placeholder along.
        kits::imagecache::setImage(*picture, item.potraitImage.value_or("-"),
                                   platform::UIImage::named("placeholder_portrait"));
    }
    // Both badges start hidden, so a reused card shows neither unless this item calls for it.
    for (auto* badge : {lblLive.get(), lblNew.get()}) {
        if (badge != nullptr) {
            roundCorners(*badge, platform::topLeft | platform::bottomRight, 3);
            badge->setHidden(true);
        }
    }
    if (item.label && !item.label->empty()) {
        if (auto* badge = lblNew.get()) {
            badge->setText(*item.label);
            badge->setHidden(false);
        }
    }
    // Comes after the label step in order to overrule it: a live item labelled "New" shows only
    // the live badge.
    if (item.contentType == "live") {
        if (auto* badge = lblLive.get()) {
            badge->setHidden(false);
        }
        if (auto* badge = lblNew.get()) {
            badge->setHidden(true);
        }
    }
}

void SliderHomeHorizontalCell::registerNib() {
    // HomeHorizontalCell calls this at each setup, so later calls must stop here.
    if (platform::UINib::exists("SliderHomeHorizontalCell")) {
        return;
    }
    platform::UINib::registerNib("SliderHomeHorizontalCell", [](platform::Object*) {
        auto card = std::make_shared<SliderHomeHorizontalCell>(CGRect{0, 0, 110, 170});
        auto content = card->contentView();
        auto main = std::make_shared<platform::UIView>(content->bounds());
        main->setBackgroundColor(palette::surfaceGrey);
        main->layer()->setCornerRadius(5);
        // The order of adding is the stacking order: background, picture, then the badges, which
        // would be covered if the picture came later.
        content->addSubview(main);
        auto picture = std::make_shared<platform::UIImageView>(content->bounds());
        picture->setContentMode(platform::UIViewContentMode::scaleAspectFill);
        picture->setAccessibilityIdentifier("horizontal.card.image");
        content->addSubview(picture);
        auto live = makeCardBadge(CGRect{0, 0, 40, 18}, UIColor::red(), "LIVE");
        content->addSubview(live);
        auto label = makeCardBadge(CGRect{0, 0, 56, 18}, cardLabelColor());
        label->setAccessibilityIdentifier("horizontal.card.label");
        content->addSubview(label);
        // Sits 4 points from the top and from the right edge: 110 - 86 - 20 = 4.
        auto gallery = std::make_shared<platform::UIImageView>(CGRect{86, 4, 20, 20});
        gallery->setHidden(true);
        content->addSubview(gallery);
        // The outlets are weak; the content view owns these subviews and keeps them alive after
        // the local pointers go.
        card->viewMain = main;
        card->ivContent = picture;
        card->lblLive = live;
        card->lblNew = label;
        card->ivGallery = gallery;
        return std::vector<std::shared_ptr<platform::UIView>>{card};
    });
}

} // namespace orvo
