/*
 * Fills a news card with a cover picture, a title and one line made of subcategory, source and
 * publishing date. configureCell styles the card first and then writes the article's fields, using
 * descriptionText for the line, which in turn calls dateText. Missing fields become empty texts,
 * so an incomplete article still gives a card. registerNib supplies the view layout that these
 * methods fill through the outlets.
 */
#include "Classes/UI/Home/Lineup/NewsHorizontalColCellView.hpp"

#include "Classes/UI/Home/Lineup/PortraitCardView.hpp"
#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/uikit/UIBezierPath.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;

// A missing, empty or unreadable date gives an empty text, so the caller needs no check of its
// own. "2024-03-05T12:30:00+0000" written in UTC becomes "Tuesday, 05 Mar 2024 - 12:30".
std::string NewsHorizontalColCellView::dateText(const std::optional<std::string>& publishDate) {
    if (!publishDate || publishDate->empty()) {
        return {};
    }
    // The quoted T is matched as a plain letter, and Z reads the offset, so the text itself fixes
    // the instant whatever zone the device is in.
    platform::DateFormatter reader("yyyy-MM-dd'T'HH:mm:ssZ");
    reader.setLocale(platform::Locale("en_US_POSIX"));
    const auto date = reader.date(*publishDate);
    if (!date) {
        return {};
    }
    platform::DateFormatter writer("EEEE, dd MMM yyyy - hh:mm");
    // The fixed locale also settles the language: weekday and month names come out in English on
    // every device.
    writer.setLocale(platform::Locale("en_US_POSIX"));
    return writer.string(*date);
}

std::string NewsHorizontalColCellView::descriptionText(const graphql::NewsReGroupingData& article) {
    // The separators stay when a field is missing: subcategory "A" with neither source nor date
    // gives "A |  | ".
    return article.subcategory_name().value_or("") + " | " + article.source().value_or("") + " | " +
           dateText(article.publish_date());
}

void NewsHorizontalColCellView::configureCell(const std::optional<graphql::NewsReGroupingData>& article,
                                              const std::optional<graphql::MetaData>& meta) {
    // The rounding comes before the check for an article, so a card without one has its shape too.
    // Only the picture's top corners are rounded because the title and line lie below it.
    layer()->setCornerRadius(8);
    if (auto* picture = imageView.get()) {
        picture->setClipsToBounds(true);
        roundCorners(*picture, platform::topLeft | platform::topRight, 8);
    }
    if (!article) {
        return;
    }
    if (auto* title = titleLabel.get()) {
        title->setText(article->title().value_or(""));
    }
    if (auto* picture = imageView.get()) {
        // The address is built by the portrait card's method from the cover and the page's meta,
        // so a change to that rule affects this card as well. A missing cover is passed on as an
        // empty text.
        kits::imagecache::setImage(*picture,
                                   PortraitCardView::imageAddress(article->cover().value_or(""), meta),
                                   platform::UIImage::named("placeholder_landscape"));
    }
    if (auto* line = descriptionLabel.get()) {
        line->setText(descriptionText(*article));
    }
}

void NewsHorizontalColCellView::registerNib() {
    if (platform::UINib::exists("NewsHorizontalColCellView")) {
        return;
    }
    // The parts stack within 256 points: picture to 180, title from 186 to 226 for its two lines,
    // description from 230 to 248. Changing one height means moving those below it.
    platform::UINib::registerNib("NewsHorizontalColCellView", [](platform::Object*) {
        auto card = std::make_shared<NewsHorizontalColCellView>(CGRect{0, 0, 320, 256});
        card->setBackgroundColor(palette::nearBlack);
        auto content = card->contentView();
        auto main = std::make_shared<platform::UIView>(CGRect{0, 0, 320, 256});
        content->addSubview(main);
        auto picture = std::make_shared<platform::UIImageView>(CGRect{0, 0, 320, 180});
        picture->setContentMode(platform::UIViewContentMode::scaleAspectFill);
        picture->setAccessibilityIdentifier("news.card.image");
        main->addSubview(picture);
        auto title = std::make_shared<platform::UILabel>(CGRect{10, 186, 300, 40});
        title->setFont(platform::UIFont::boldSystemFont(14));
        title->setTextColor(UIColor::white());
        title->setNumberOfLines(2);
        main->addSubview(title);
        auto line = std::make_shared<platform::UILabel>(CGRect{10, 230, 300, 18});
        line->setFont(platform::UIFont::systemFont(11));
        line->setTextColor(UIColor::lightGray());
        main->addSubview(line);
        // configureCell reaches the views only through these outlets and skips any that is not
        // set, so a part left out here would stay blank without an error.
        card->mainView = main;
        card->imageView = picture;
        card->titleLabel = title;
        card->descriptionLabel = line;
        return std::vector<std::shared_ptr<platform::UIView>>{card};
    });
}

} // namespace orvo
