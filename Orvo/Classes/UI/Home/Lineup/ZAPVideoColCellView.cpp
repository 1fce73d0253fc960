/*
 * Builds and fills the video card: a picture with the contestant's name and the view count over
 * it, and the title below. registerNib registers the factory that lays out the views and hands
 * them to the card; configureCell then fills each view that is present. The two texts over the
 * picture go through setOverlayText, which fits their width to the text, while the title keeps its
 * frame.
 */
#include "Classes/UI/Home/Lineup/ZAPVideoColCellView.hpp"

#include "Classes/UI/Home/Lineup/PortraitCardView.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINib.hpp"

#include <algorithm>

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

// The widest a text over the picture may be, and the room either side of it on its backdrop.
constexpr platform::CGFloat kOverlayWidth = 143;
constexpr platform::CGFloat kOverlayPadding = 6;

// A text over the picture sits on a dark backdrop as wide as the text, so that it reads on a
// light picture as on a dark one.
void setOverlayText(platform::UILabel& label, const std::string& text) {
    label.setText(text);
    const platform::CGFloat fitted = label.sizeThatFits({kOverlayWidth, label.frame().height()}).width;
    CGRect frame = label.frame();
    // Adds the padding on both sides and caps the result: a fitted width of 50 gives 62, and 140
    // gives 143 instead of 152. An empty text gets width 0, as the padding alone would leave a
    // bare strip 12 points wide. The origin is untouched, so the left edge stays put.
    frame.size.width = text.empty() ? 0 : std::min(kOverlayWidth, fitted + 2 * kOverlayPadding);
    label.setFrame(frame);
}

} // namespace

std::string ZAPVideoColCellView::contestantName(const graphql::ZapVideoDetailData& video) {
    const auto contestant = video.contestant();
    if (!contestant) {
        return {};
    }
    // The first name that is present and not empty wins, so the order of this list is the order of
    // preference. An empty display name with the nickname "zap1" gives "zap1".
    for (const auto& name : {contestant->display_name(), contestant->nick_name(), contestant->email(),
                             contestant->phone_number()}) {
        if (name && !name->empty()) {
            return *name;
        }
    }
    return {};
}

void ZAPVideoColCellView::configureCell(const std::optional<graphql::ZapVideoDetailData>& video,
                                        const std::optional<graphql::MetaData>& meta) {
    // Set before the check below, so a card without a video is rounded too.
    layer()->setCornerRadius(8);
    if (!video) {
        return;
    }
    if (auto* label = viewsCountLabel.get()) {
        // A video without a view count shows 0.
        setOverlayText(*label, std::to_string(video->views().value_or(0)));
    }
    if (auto* picture = imageView.get()) {
        kits::imagecache::setImage(*picture,
                                   PortraitCardView::imageAddress(video->thumbnail().value_or(""), meta),
                                   platform::UIImage::named("placeholder_portrait"));
    }
    if (auto* title = videoTitleLabel.get()) {
        title->setText(video->video_title().value_or(""));
    }
    if (auto* name = usernameLabel.get()) {
        // With no usable name the text is empty and the backdrop shrinks to nothing.
        setOverlayText(*name, contestantName(*video));
    }
}

void ZAPVideoColCellView::registerNib() {
    if (platform::UINib::exists("ZAPVideoColCellView")) {
        return;
    }
    platform::UINib::registerNib("ZAPVideoColCellView", [](platform::Object*) {
        auto card = std::make_shared<ZAPVideoColCellView>(CGRect{0, 0, 159, 286});
        auto content = card->contentView();
        content->setBackgroundColor(palette::surfaceGrey);
        content->setClipsToBounds(true);
        auto picture = std::make_shared<platform::UIImageView>(CGRect{0, 0, 159, 236});
        picture->setContentMode(platform::UIViewContentMode::scaleAspectFill);
        picture->setClipsToBounds(true);
        picture->setAccessibilityIdentifier("zap.card.image");
        // Added before the texts, because later subviews are drawn on top and the picture would
        // otherwise cover them.
        content->addSubview(picture);
        const auto label = [&](CGRect frame, double size, bool bold) {
            auto text = std::make_shared<platform::UILabel>(frame);
            text->setFont(bold ? platform::UIFont::boldSystemFont(size) : platform::UIFont::systemFont(size));
            text->setTextColor(UIColor::white());
            content->addSubview(text);
            return text;
        };
        const auto overlay = [&](CGRect frame, double size, bool bold) {
            auto text = label(frame, size, bold);
            text->setBackgroundColor(UIColor::black().withAlphaComponent(0.55));
            text->setTextAlignment(platform::NSTextAlignment::center);
            text->layer()->setCornerRadius(4);
            // A label's background follows the corner radius only when the label clips to its
            // bounds.
            text->setClipsToBounds(true);
            return text;
        };
        // The full width leaves equal margins on the 159-point card: 8 + 143 + 8. It is only the
        // starting width, which setOverlayText replaces when the card is filled.
        card->usernameLabel = overlay(CGRect{8, 8, kOverlayWidth, 18}, 12, true);
        card->imageView = picture;
        // Ends at 212 + 18 = 230, 6 points above the picture's lower edge at 236; the title starts
        // 6 points below that edge.
        card->viewsCountLabel = overlay(CGRect{8, 212, kOverlayWidth, 18}, 11, false);
        card->videoTitleLabel = label(CGRect{8, 242, 143, 36}, 13, true);
        card->videoTitleLabel->setNumberOfLines(2);
        return std::vector<std::shared_ptr<platform::UIView>>{card};
    });
}

} // namespace orvo
