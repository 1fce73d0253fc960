#include "Classes/UI/Home/Lineup/ZAPVideoColCellView.hpp"

#include "Classes/UI/Home/Lineup/PortraitCardView.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;

std::string ZAPVideoColCellView::contestantName(const graphql::ZapVideoDetailData& video) {
    const auto contestant = video.contestant();
    if (!contestant) {
        return {};
    }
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
    layer()->setCornerRadius(8);
    if (!video) {
        return;
    }
    if (auto* label = viewsCountLabel.get()) {
        label->setText(std::to_string(video->views().value_or(0)));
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
        name->setText(contestantName(*video));
    }
}

void ZAPVideoColCellView::registerNib() {
    if (platform::UINib::exists("ZAPVideoColCellView")) {
        return;
    }
    platform::UINib::registerNib("ZAPVideoColCellView", [](platform::Object*) {
        auto card = std::make_shared<ZAPVideoColCellView>(CGRect{0, 0, 159, 286});
        auto content = card->contentView();
        content->setBackgroundColor(UIColor::rgb255(0x3A, 0x3A, 0x3A));
        content->setClipsToBounds(true);
        auto picture = std::make_shared<platform::UIImageView>(CGRect{0, 0, 159, 236});
        picture->setContentMode(platform::UIViewContentMode::scaleAspectFill);
        picture->setClipsToBounds(true);
        picture->setAccessibilityIdentifier("zap.card.image");
        content->addSubview(picture);
        const auto label = [&](CGRect frame, double size, bool bold) {
            auto text = std::make_shared<platform::UILabel>(frame);
            text->setFont(bold ? platform::UIFont::boldSystemFont(size) : platform::UIFont::systemFont(size));
            text->setTextColor(UIColor::white());
            content->addSubview(text);
            return text;
        };
        card->usernameLabel = label(CGRect{8, 8, 143, 18}, 12, true);
        card->imageView = picture;
        card->viewsCountLabel = label(CGRect{8, 212, 143, 18}, 11, false);
        card->videoTitleLabel = label(CGRect{8, 242, 143, 36}, 13, true);
        card->videoTitleLabel->setNumberOfLines(2);
        return std::vector<std::shared_ptr<platform::UIView>>{card};
    });
}

} // namespace orvo
