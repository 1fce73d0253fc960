/*
 * Writes one row's values into a content card, with the texts worked out by the personallist
 * helpers. Table cells are reused, so texts, visibility and progress are set on every call, even
 * to empty or hidden, lest the previous row shows through. An outlet the cell lacks is skipped.
 */
#include "Classes/UI/More/PersonalListCard.hpp"

#include "Classes/UI/More/PersonalListFormat.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIImage.hpp"

namespace orvo {

void fillPersonalListCard(RectangleMediumCardCell& cell, const PersonalListCard& card) {
    const auto background = palette::darkGrey;
    cell.contentView()->setBackgroundColor(background);
    cell.setBackgroundColor(background);
    cell.setSelectionStyle(platform::UITableViewCellSelectionStyle::none);
    if (auto* image = cell.cardImage.get()) {
        kits::imagecache::setImage(*image, card.pictureAddress,
                                   platform::UIImage::named("placeholder_landscape"));
    }
    // Capitalised before seasonLine, which compares with "Episode": "episode" with season 2 and
    // episode 5 gives "S2:E5", while "movie" gives an empty line.
    const std::string shownType = personallist::displayType(card.contentType);
    if (auto* season = cell.seasonLabel.get()) {
        season->setText(personallist::seasonLine(shownType, card.season, card.episode));
    }
    if (auto* title = cell.titleLabel.get()) {
        title->setText(card.title);
    }
    if (auto* top = cell.titleTopConstant.get()) {
        top->setConstant(0);
    }
    if (auto* kind = cell.contentType.get()) {
        kind->setText(shownType);
        kind->setHidden(false);
    }
    if (auto* desc = cell.descLabel.get()) {
        desc->setText("");
        desc->setHidden(true);
    }
    if (auto* bar = cell.progressView.get()) {
        // Not animated, so a reused cell's bar doesn't slide over from another row's value.
        bar->setProgress(card.progress, false);
        bar->setHidden(false);
    }
    cell.setNeedsLayout();
}

} // namespace orvo
