/*
 * Builds and fills the competition card. registerNib registers a factory that puts the picture and
 * the join button in one holder and points the card's references at them; configureCell later
 * loads the picture. Both paths go through roundParts, so the corners are rounded when the card is
 * made and again whenever it is given a competition.
 */
#include "Classes/UI/Home/Lineup/ZAPCompetitionColCellView.hpp"

#include "Classes/UI/Home/Lineup/PortraitCardView.hpp"
#include "Extension/ColorController.hpp"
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

// The holder does not clip its subviews, so its radius rounds only its own background. The picture
// is therefore cut separately, at the top corners only, since the button continues the card below
// it.
void ZAPCompetitionColCellView::roundParts() {
    if (auto* holder = joinCompetitionView.get()) {
        holder->layer()->setCornerRadius(8);
    }
    if (auto* picture = competitionImageView.get()) {
        picture->setClipsToBounds(true);
        roundCorners(*picture, platform::topLeft | platform::topRight, 8);
    }
}

void ZAPCompetitionColCellView::configureCell(
    const std::optional<graphql::ZapCompetitionDetailData>& competition,
    const std::optional<graphql::MetaData>& meta) {
    // Without a competition the card keeps the picture it has.
    if (!competition) {
        return;
    }
    roundParts();
    if (auto* picture = competitionImageView.get()) {
        kits::imagecache::setImage(
            *picture, PortraitCardView::imageAddress(competition->thumbnail().value_or(""), meta),
            platform::UIImage::named("placeholder_portrait"));
    }
}

void ZAPCompetitionColCellView::registerNib() {
    if (platform::UINib::exists("ZAPCompetitionColCellView")) {
        return;
    }
    platform::UINib::registerNib("ZAPCompetitionColCellView", [](platform::Object*) {
        auto card = std::make_shared<ZAPCompetitionColCellView>(CGRect{0, 0, 195, 150});
        auto holder = std::make_shared<platform::UIView>(CGRect{0, 0, 195, 150});
        holder->setBackgroundColor(palette::surfaceGrey);
        card->contentView()->addSubview(holder);
        auto picture = std::make_shared<platform::UIImageView>(CGRect{0, 0, 195, 114});
        picture->setContentMode(platform::UIViewContentMode::scaleAspectFill);
        picture->setAccessibilityIdentifier("competition.card.image");
        holder->addSubview(picture);
        // The picture's 114 points and the button's 36 fill the card's 150 exactly.
        auto join = std::make_shared<platform::UIButton>(CGRect{0, 114, 195, 36});
        join->setTitle("Join Competition");
        join->setTitleColor(UIColor::black());
        join->titleLabel()->setFont(platform::UIFont::boldSystemFont(13));
        join->setBackgroundColor(palette::premiumYellow);
        join->setClipsToBounds(true);
        holder->addSubview(join);
        roundCorners(*join, platform::bottomLeft | platform::bottomRight, 8);
        // The references are weak; the card's view tree owns the parts, so they must be added as
        // subviews before the local pointers go out of scope.
        card->buttonJoin = join;
        card->competitionImageView = picture;
        card->joinCompetitionView = holder;
        card->roundParts();
        return std::vector<std::shared_ptr<platform::UIView>>{card};
    });
}

} // namespace orvo
