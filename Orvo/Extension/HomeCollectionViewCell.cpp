/*
 * Builds a video tile in code: a rounded card with a picture and three text lines, under two
 * full-size covers that start hidden. The constructor creates and places everything from the
 * frame's size. After that, setVideos fills in the texts and configureSlot decides whether a cover
 * hides the card; neither calls the other.
 */
#include "Extension/HomeCollectionViewCell.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

namespace orvo {

namespace {

// Dividing by 255.0 keeps the fraction, about 0.157; an integer division would give 0.
const platform::UIColor kSlotColor(40 / 255.0, 40 / 255.0, 40 / 255.0, 1);

// Leaves 8 points free on both sides and makes the label 6 points higher than its font size, so
// size 14 gives a height of 20.
std::shared_ptr<platform::UILabel> makeLabel(double y, double width, double size) {
    auto label = std::make_shared<platform::UILabel>();
    label->setTextColor(platform::UIColor::white());
    label->setFont(platform::UIFont::systemFont(size));
    label->setFrame({8, y, width - 16, size + 6});
    return label;
}

} // namespace

HomeCollectionViewCell::HomeCollectionViewCell(const platform::CGRect& frame) : platform::UIView(frame) {
    const double width = frame.size.width;
    const double height = frame.size.height;
    contentViewHome = std::make_shared<platform::UIView>(platform::CGRect{0, 0, width, height});
    contentViewHome->setBackgroundColor(platform::UIColor(0.16, 0.16, 0.16, 1));
    contentViewHome->layer()->setCornerRadius(10);
    talentImageView = std::make_shared<platform::UIImageView>();
    // The bottom 70 points are left for the labels. In a tile 200 high the picture ends at 130 and
    // the labels start at 134, 156 and 176, the last ending at 193.
    talentImageView->setFrame({0, 0, width, height - 70});
    talentImageView->setBackgroundColor(platform::UIColor(0.3, 0.3, 0.3, 1));
    talenNameLabel = makeLabel(height - 66, width, 14);
    talentComentLabel = makeLabel(height - 44, width, 12);
    talentViewerLabel = makeLabel(height - 24, width, 11);
    talentViewerLabel->setTextColor(platform::UIColor(0.7, 0.7, 0.7, 1));
    viewBannerAds = std::make_shared<platform::UIView>(platform::CGRect{0, 0, width, height});
    viewBannerAds->setHidden(true);
    viewHideVideo = std::make_shared<platform::UIView>(platform::CGRect{0, 0, width, height});
    viewHideVideo->setHidden(true);
    addSubview(contentViewHome);
    contentViewHome->addSubview(talentImageView);
    contentViewHome->addSubview(talenNameLabel);
    contentViewHome->addSubview(talentComentLabel);
    contentViewHome->addSubview(talentViewerLabel);
    // The covers are added after the card, so they lie in front of it when shown.
    addSubview(viewBannerAds);
    addSubview(viewHideVideo);
}

void HomeCollectionViewCell::setVideos(const std::optional<VideoTalentEntityModel>& video) {
    // Without a video the labels keep their earlier texts.
    if (!video) {
        return;
    }
    talenNameLabel->setText(video->author.displayName);
    talentComentLabel->setText(video->title);
    talentViewerLabel->setText(video->views);
}

void HomeCollectionViewCell::configureSlot(const std::string& displayName) {
    // The match is exact and case-sensitive. Both covers are opaque, so the card's texts can stay
    // as they are underneath; a name other than these two hides both covers.
    if (displayName == "ads") {
        viewBannerAds->setHidden(false);
        viewBannerAds->setBackgroundColor(kSlotColor);
    } else if (displayName == "black") {
        viewHideVideo->setHidden(false);
        viewHideVideo->setBackgroundColor(kSlotColor);
    } else {
        viewBannerAds->setHidden(true);
        viewHideVideo->setHidden(true);
    }
}

} // namespace orvo
