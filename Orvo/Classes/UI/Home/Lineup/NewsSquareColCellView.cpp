/*
 * Lays out and fills the wide news card, with the cover on the left and title, source and date
 * stacked to its right. The builder stored by registerNib creates the views at a design size and
 * connects the weak outlets. configureCell writes an article into those outlets, borrowing the
 * address rule of PortraitCardView and the date format of NewsHorizontalColCellView so that the
 * cards agree.
 */
#include "Classes/UI/Home/Lineup/NewsSquareColCellView.hpp"

#include "Classes/UI/Home/Lineup/NewsHorizontalColCellView.hpp"
#include "Classes/UI/Home/Lineup/PortraitCardView.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;

// Each outlet is checked on its own, so a missing one skips only its own part. A missing article
// still writes empty texts, which matters because cells are reused and would otherwise keep the
// previous article's words.
void NewsSquareColCellView::configureCell(const std::optional<graphql::NewsReGroupingData>& article,
                                          const std::optional<graphql::MetaData>& meta) {
    if (auto* title = titleLabel.get()) {
        title->setText(article ? article->title().value_or("") : std::string());
    }
    if (auto* source = sourceLabel.get()) {
        source->setText(article ? article->source().value_or("") : std::string());
    }
    if (auto* picture = imageView.get()) {
        picture->layer()->setCornerRadius(8);
        // Without a cover the address is still built, from the image path and "250" alone; the
        // placeholder goes to the loader with it.
        kits::imagecache::setImage(
            *picture,
            PortraitCardView::imageAddress(article ? article->cover().value_or("") : std::string(), meta),
            platform::UIImage::named("placeholder_landscape"));
    }
    if (auto* date = dateLabel.get()) {
        date->setText(NewsHorizontalColCellView::dateText(article ? article->publish_date() : std::nullopt));
    }
}

void NewsSquareColCellView::registerNib() {
    if (platform::UINib::exists("NewsSquareColCellView")) {
        return;
    }
    platform::UINib::registerNib("NewsSquareColCellView", [](platform::Object*) {
        // Only a design width: the family sizes the real card from its row, and a row 374 wide
        // gives exactly 358.
        constexpr double width = 358;
        auto card = std::make_shared<NewsSquareColCellView>(CGRect{0, 0, width, 150});
        auto content = card->contentView();
        content->setBackgroundColor(palette::nearBlack);
        content->layer()->setCornerRadius(8);
        // Clipping makes the square-cornered picture follow the rounded corners of the card.
        content->setClipsToBounds(true);
        auto picture = std::make_shared<platform::UIImageView>(CGRect{0, 0, 150, 150});
        picture->setContentMode(platform::UIViewContentMode::scaleAspectFill);
        // Aspect fill scales a cover that is not square past the frame, so the excess has to be
        // cut off or it would run under the texts.
        picture->setClipsToBounds(true);
        picture->setAccessibilityIdentifier("news.square.image");
        content->addSubview(picture);
        const auto label = [&](CGRect frame, double size, bool bold, UIColor colour) {
            auto text = std::make_shared<platform::UILabel>(frame);
            text->setFont(bold ? platform::UIFont::boldSystemFont(size) : platform::UIFont::systemFont(size));
            text->setTextColor(colour);
            // The labels widen with the card, while the picture keeps its 150 points.
            text->setAutoresizingMask(platform::flexibleWidth);
            content->addSubview(text);
            return text;
        };
        card->imageView = picture;
        // The text column starts 10 points after the picture and is 358 - 170 = 188 wide, so it
        // ends at 348 and leaves 10 points on the right.
        card->titleLabel = label(CGRect{160, 10, width - 170, 72}, 14, true, UIColor::white());
        card->titleLabel->setNumberOfLines(4);
        card->sourceLabel =
            label(CGRect{160, 98, width - 170, 18}, 11, true, UIColor::rgb255(0x53, 0xB6, 0xF3));
        card->dateLabel = label(CGRect{160, 118, width - 170, 18}, 11, false, UIColor::lightGray());
        return std::vector<std::shared_ptr<platform::UIView>>{card};
    });
}

} // namespace orvo
