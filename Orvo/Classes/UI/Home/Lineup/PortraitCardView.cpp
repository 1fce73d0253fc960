/*
 * Draws the cards of the portrait, square and square-mini rows, which share one layout and differ
 * in the style their class returns. The registered builder creates picture, badge, expiry text and
 * premium marker and connects them to weak outlets. configureCell first applies the style, then
 * the item, and finally takes either the premium or the ordinary path for the badge, expiry and
 * marker. The address and capitalization helpers hold no state, and other cards use the address
 * rule too.
 */
#include "Classes/UI/Home/Lineup/PortraitCardView.hpp"

#include "Classes/UI/Home/Lineup/CardBadge.hpp"

#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIBezierPath.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINib.hpp"

#include <cctype>

namespace orvo {

using platform::CGRect;
using platform::UIColor;

std::string PortraitCardView::imageAddress(const std::string& image,
                                           const std::optional<graphql::MetaData>& meta) {
    // The empty check comes first, so an empty value always takes the composed form below.
    if (!image.empty() && platform::UIApplication::shared().canOpenURL(image)) {
        return image;
    }
    // The parts are joined without a separator: path "/img/" and value "a.jpg" give
    // "/img/250a.jpg". Without a meta block or path, the result starts at "250".
    return (meta ? meta->image_path().value_or("") : std::string()) + "250" + image;
}

// Only white space starts a new word, and the rest of each word is lowered: "LIVE NOW" gives "Live
// Now", while "4k live" gives "4k Live" because the digit already counts as the word's first
// character.
std::string PortraitCardView::capitalized(const std::string& text) {
    std::string result = text;
    bool wordStart = true;
    for (auto& c : result) {
        // The character functions are undefined for negative values, which a plain char can hold
        // for bytes above 127.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isspace(byte)) {
            wordStart = true;
            continue;
        }
        c = static_cast<char>(wordStart ? std::toupper(byte) : std::tolower(byte));
        wordStart = false;
    }
    return result;
}

void PortraitCardView::configureCell(const std::optional<PortraitTypeData>& item,
                                     const std::optional<graphql::MetaData>& meta) {
    if (style().roundedCard) {
        contentView()->layer()->setCornerRadius(8);
    }
    auto* picture = imageView.get();
    if (picture != nullptr) {
        picture->setClipsToBounds(true);
        picture->layer()->setCornerRadius(8);
        picture->setContentMode(style().pictureMode);
    }
    // Without an item only the style above is applied; texts, image and visibility stay as they
    // were.
    if (!item) {
        return;
    }
    if (picture != nullptr) {
        kits::imagecache::setImage(
            *picture,
            imageAddress(style().landscapePicture ? item->landscapeImage : item->portraitImage, meta),
            platform::UIImage::named("placeholder_portrait"));
    }
    auto* badge = newLabel.get();
    auto* expiry = expireInLabel.get();
    // The badge sits in the card's top left corner and the expiry text in its bottom right, so
    // these two corners match the card's outline and each label's inner corner opposite.
    const unsigned corners = platform::topLeft | platform::bottomRight;
    if (badge != nullptr) {
        roundCorners(*badge, corners, 8);
        badge->setText(style().capitalizedLabel ? capitalized(item->label) : item->label);
    }
    if (expiry != nullptr) {
        roundCorners(*expiry, corners, 8);
    }
    // A premium badge is shown even when its label is empty. This path returns early, so whatever
    // it shows or colours has to be set back in the ordinary path below, since a reused cell may
    // have held a premium item before.
    if (item->premium) {
        if (badge != nullptr) {
            badge->setHidden(false);
            badge->setBackgroundColor(style().premiumBadge);
            badge->setTextColor(UIColor::black());
        }
        if (expiry != nullptr) {
            expiry->setHidden(false);
            expiry->setText(item->expired_in);
        }
        if (auto* marker = premiumView.get()) {
            marker->setHidden(false);
        }
        return;
    }
    if (badge != nullptr) {
        // The comparison uses a lowered copy of the delivered label, so "LIVE" and "Live" both
        // turn the badge red, while "live now" gets the ordinary label colour.
        std::string lower = item->label;
        for (auto& c : lower) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        badge->setBackgroundColor(lower == "live" ? UIColor::red() : cardLabelColor());
        badge->setHidden(item->label.empty());
        badge->setTextColor(UIColor::white());
    }
    if (expiry != nullptr) {
        expiry->setHidden(true);
    }
    if (auto* marker = premiumView.get()) {
        marker->setHidden(true);
    }
}

void PortraitCardView::registerCardNib(const std::string& name, platform::CGSize size,
                                       std::shared_ptr<PortraitCardView> (*make)(platform::CGRect)) {
    if (platform::UINib::exists(name)) {
        return;
    }
    // Size and maker are captured by value because the stored builder can run after this call has
    // returned. The maker is a plain function pointer, so it cannot carry state of its own.
    platform::UINib::registerNib(name, [size, make](platform::Object*) {
        const double w = size.width;
        const double h = size.height;
        auto card = make(CGRect{0, 0, w, h});
        auto content = card->contentView();
        content->setBackgroundColor(palette::surfaceGrey);
        auto picture = std::make_shared<platform::UIImageView>(CGRect{0, 0, w, h});
        picture->setAccessibilityIdentifier("lineup.card.image");
        // The picture goes in first and fills the card; the views added after it are drawn on top.
        content->addSubview(picture);
        auto badge = std::make_shared<platform::UILabel>(CGRect{0, 0, 64, 20});
        badge->setFont(platform::UIFont::boldSystemFont(11));
        badge->setTextAlignment(platform::NSTextAlignment::center);
        badge->setAccessibilityIdentifier("lineup.card.label");
        content->addSubview(badge);
        // Anchored to the bottom right: on a 130 × 170 card the frame starts at x 50, y 150 and
        // ends at the card's edges.
        auto expiry = std::make_shared<platform::UILabel>(CGRect{w - 80, h - 20, 80, 20});
        expiry->setFont(platform::UIFont::systemFont(10));
        expiry->setTextColor(UIColor::white());
        expiry->setBackgroundColor(UIColor::rgba(0, 0, 0, 0.7));
        expiry->setTextAlignment(platform::NSTextAlignment::center);
        content->addSubview(expiry);
        auto marker = std::make_shared<platform::UIView>(CGRect{w - 24, 6, 18, 18});
        marker->setBackgroundColor(palette::premiumYellow);
        // Half of the 18 point side, which turns the marker into a circle.
        marker->layer()->setCornerRadius(9);
        content->addSubview(marker);
        // The outlets are weak; the content view owns the four views.
        card->imageView = picture;
        card->newLabel = badge;
        card->expireInLabel = expiry;
        card->premiumView = marker;
        return std::vector<std::shared_ptr<platform::UIView>>{card};
    });
}

} // namespace orvo
