/*
 * Builds and fills the tag card of the news tag row. registerNib stores a builder under the card's
 * name, and that builder creates the one button the card consists of and ties it to tagButton.
 * configureCell then works only through that outlet, giving it the title and the gradient.
 */
#include "Classes/UI/Home/Lineup/NewsPopularColCellView.hpp"

#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Helpers/GlobalController.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

void NewsPopularColCellView::configureCell(const std::optional<graphql::NewsTagarData>& tag,
                                           const std::optional<graphql::MetaData>&) {
    auto* button = tagButton.get();
    if (button == nullptr) {
        return;
    }
    // A missing tag, or one without text, leaves a bare "#" as the title.
    button->setTitle(std::string("#").append(tag ? tag->tag().value_or("") : std::string()));
    GlobalController::setGradientBackground(
        *button, {platform::UIColor::rgb255(5, 181, 245), platform::UIColor::rgb255(0, 121, 255)}, 8);
}

void NewsPopularColCellView::registerNib() {
    if (platform::UINib::exists("NewsPopularColCellView")) {
        return;
    }
    platform::UINib::registerNib("NewsPopularColCellView", [](platform::Object*) {
        auto card = std::make_shared<NewsPopularColCellView>(platform::CGRect{0, 0, 159, 36});
        auto button = std::make_shared<platform::UIButton>(platform::CGRect{0, 0, 159, 36});
        // Dark on the tag's light-to-mid blue, where white does not read.
        button->setTitleColor(palette::nearBlack);
        button->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
        // The button serves only as a drawn label: with interaction off it takes no touches, which
        // leaves a tap to the cell.
        button->setUserInteractionEnabled(false);
        card->contentView()->addSubview(button);
        // The outlet is weak, so the button lives on through the content view it was just added
        // to.
        card->tagButton = button;
        return std::vector<std::shared_ptr<platform::UIView>>{card};
    });
}

} // namespace orvo
