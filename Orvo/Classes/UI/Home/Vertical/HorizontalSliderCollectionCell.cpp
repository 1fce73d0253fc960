/*
 * Loads a card's picture, chooses between its two badges and divides its height between picture
 * and text. `bind` sets `titleDescriptionViewHeight` from the content type and forces a layout;
 * `layoutSubviews` then gives the text area that height and the picture the rest. The section
 * controller also calls `hasTextArea` to size the whole card, so a change to that rule affects the
 * card's size and its inner split together.
 */
#include "Classes/UI/Home/Vertical/HorizontalSliderCollectionCell.hpp"

#include "Classes/UI/Home/Lineup/CardBadge.hpp"
#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIBezierPath.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINib.hpp"

#include <algorithm>

namespace orvo {

using platform::CGRect;
using platform::UIColor;

bool hasTextArea(const std::optional<std::string>& contentType) {
    // A missing type equals none of the three strings, so a card without a type counts as having a
    // text area.
    return !(contentType == "live" || contentType == "program" || contentType == "special");
}

void HorizontalSliderCollectionCell::bind(const HorizontalSliderCollectionCellEntity& item) {
    contentView()->setBackgroundColor(palette::darkGrey);
    setBackgroundColor(palette::darkGrey);
    auto* picture = ivContent.get();
    if (picture != nullptr) {
        setBorder(*picture, UIColor::clear(), 0, 5);
        // A missing picture becomes "-", so the loader gets a string in either case, along with
        // the placeholder image.
        kits::imagecache::setImage(*picture, item.landscapeImage.value_or("-"),
                                   platform::UIImage::named("placeholder_landscape"));
    }
    for (auto* badge : {liveLabel.get(), newLabel.get()}) {
        if (badge != nullptr) {
            roundCorners(*badge, platform::topLeft | platform::bottomRight, 3);
        }
    }
    auto* live = liveLabel.get();
    auto* label = newLabel.get();
    if (!item.contentType) {
        if (live != nullptr) {
            live->setAlpha(0);
        }
        return;
    }
    if (label != nullptr) {
        // A missing label and an empty one are treated alike: both hide the badge.
        const bool hasLabel = item.label && !item.label->empty();
        label->setAlpha(hasLabel ? 1 : 0);
        if (hasLabel) {
            label->setText(*item.label);
            if (live != nullptr) {
                live->setAlpha(0);
            }
        }
    }
    // The live check comes after the label step and overrides it. Both badges sit in the same
    // corner, so only one may show: a live item labelled "New" shows just the live badge, while a
    // programme with that label shows just the label.
    if (item.contentType == "live") {
        if (live != nullptr) {
            live->setAlpha(1);
        }
        if (label != nullptr) {
            label->setAlpha(0);
        }
    } else if (live != nullptr) {
        live->setAlpha(0);
    }
    // The section controller adds 73 points to the card for text but nothing otherwise, so the 8
    // points come out of the picture. A card 196 high without text has a picture 188 high.
    titleDescriptionViewHeight = hasTextArea(item.contentType) ? 73 : 8;
    setNeedsLayout();
    // Runs the layout at once, so the picture and the text area have their new frames when `bind`
    // returns.
    layoutIfNeeded();
}

void HorizontalSliderCollectionCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    // The lower limit matters when the card is shorter than its text area: 50 - 73 would give a
    // negative height, and the picture gets 0 instead.
    const double pictureHeight = std::max(0.0, size.height - titleDescriptionViewHeight);
    if (auto* picture = ivContent.get()) {
        picture->setFrame(CGRect{0, 0, size.width, pictureHeight});
    }
    if (auto* area = titleDescriptionView.get()) {
        area->setFrame(CGRect{0, pictureHeight, size.width, titleDescriptionViewHeight});
    }
}

void HorizontalSliderCollectionCell::registerNib() {
    if (platform::UINib::exists("HorizontalSliderCollectionCell")) {
        return;
    }
    platform::UINib::registerNib("HorizontalSliderCollectionCell", [](platform::Object*) {
        // The starting frames agree with the default area height: 117 for the picture plus 73 for
        // the text makes 190.
        auto card = std::make_shared<HorizontalSliderCollectionCell>(CGRect{0, 0, 183, 190});
        auto content = card->contentView();
        auto picture = std::make_shared<platform::UIImageView>(CGRect{0, 0, 183, 117});
        picture->setContentMode(platform::UIViewContentMode::scaleAspectFill);
        picture->setBackgroundColor(palette::surfaceGrey);
        picture->setAccessibilityIdentifier("vertical.card.image");
        content->addSubview(picture);
        auto area = std::make_shared<platform::UIView>(CGRect{0, 117, 183, 73});
        auto title = std::make_shared<platform::UILabel>(CGRect{0, 6, 183, 20});
        title->setFont(platform::UIFont::boldSystemFont(14));
        title->setTextColor(UIColor::white());
        title->setAutoresizingMask(platform::flexibleWidth);
        area->addSubview(title);
        auto description = std::make_shared<platform::UILabel>(CGRect{0, 28, 183, 36});
        description->setFont(platform::UIFont::systemFont(12));
        description->setTextColor(UIColor::rgb255(0xB0, 0xB0, 0xB0));
        description->setAutoresizingMask(platform::flexibleWidth);
        area->addSubview(description);
        // When the area shrinks to 8 points its labels keep their places at 6 and 28. Clipping
        // hides what would hang below the card.
        area->setClipsToBounds(true);
        content->addSubview(area);
        auto live = makeCardBadge(CGRect{0, 0, 40, 18}, UIColor::red(), "LIVE");
        live->setAlpha(0);
        content->addSubview(live);
        auto label = makeCardBadge(CGRect{0, 0, 56, 18}, readableCardLabelColor());
        label->setAlpha(0);
        label->setAccessibilityIdentifier("vertical.card.label");
        content->addSubview(label);
        // The card's fields are weak references; the view tree built above is what owns these
        // views.
        card->ivContent = picture;
        card->lblTitle = title;
        card->lblDescription = description;
        card->liveLabel = live;
        card->newLabel = label;
        card->titleDescriptionView = area;
        return std::vector<std::shared_ptr<platform::UIView>>{card};
    });
}

} // namespace orvo
