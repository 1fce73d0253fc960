/*
 * Draws one grid tile: a video, with a banner area and a blank cover that can be shown over it.
 * The three are sibling views of full cell size, added in that order, so a visible overlay lies
 * above the video. setVideos fills the bottom view, configureSlot works on the overlays, and
 * attachBanner moves a banner into its area and leaves its placing to the next layout.
 */
#include "ScreenKit/Cells/HomeCollectionViewCell.hpp"

#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/PercentEncoding.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIImageCatalogue.hpp"

#include <algorithm>

namespace orvo {

namespace {

const platform::UIColor kSlotColor(40 / 255.0, 40 / 255.0, 40 / 255.0, 1);
// Under the picture: the author, the title and the views, one line each.
constexpr double kHomeCellTextBlock = 70;

// Makes one text line of the tile without a frame; layoutSubviews places it.
std::shared_ptr<platform::UILabel> homeCellLabel(double size, platform::UIColor colour,
                                                 const char* identifier) {
    auto label = std::make_shared<platform::UILabel>();
    label->setTextColor(colour);
    label->setFont(platform::UIFont::systemFont(size));
    label->setAccessibilityIdentifier(identifier);
    return label;
}

} // namespace

HomeCollectionViewCell::HomeCollectionViewCell(const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame), contentViewHome(std::make_shared<platform::UIView>()),
      talentImageView(std::make_shared<platform::UIImageView>()),
      talenNameLabel(homeCellLabel(14, platform::UIColor::white(), "video.author")),
      talentComentLabel(homeCellLabel(12, platform::UIColor::white(), "video.title")),
      talentViewerLabel(homeCellLabel(11, platform::UIColor(0.7, 0.7, 0.7, 1), "video.views")),
      viewBannerAds(std::make_shared<platform::UIView>()),
      viewHideVideo(std::make_shared<platform::UIView>()) {
    // Registered only while no image has this name, so an existing picture, or the one an earlier
    // cell made, is kept. setVideos looks it up by the same name.
    if (!platform::UIImage::named("placeholder_portrait")) {
        platform::registerFilledNamedImage("placeholder_portrait", {160, 280},
                                           platform::UIColor(0.3, 0.3, 0.3, 1));
    }
    contentViewHome->setBackgroundColor(platform::UIColor(0.16, 0.16, 0.16, 1));
    contentViewHome->layer()->setCornerRadius(10);
    contentViewHome->setClipsToBounds(true);
    talentImageView->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    // Aspect fill can scale the picture past its frame, and without clipping it would spill over
    // the text below.
    talentImageView->setClipsToBounds(true);
    talentImageView->layer()->setCornerRadius(10);
    talentImageView->setAccessibilityIdentifier("video.thumbnail");
    // Both overlays start hidden, so a new cell shows its video part until configureSlot is
    // called.
    viewBannerAds->setHidden(true);
    viewHideVideo->setHidden(true);
    contentView()->addSubview(contentViewHome);
    contentViewHome->addSubview(talentImageView);
    contentViewHome->addSubview(talenNameLabel);
    contentViewHome->addSubview(talentComentLabel);
    contentViewHome->addSubview(talentViewerLabel);
    contentView()->addSubview(viewBannerAds);
    contentView()->addSubview(viewHideVideo);
}

void HomeCollectionViewCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const double width = bounds().size.width;
    const double height = bounds().size.height;
    const platform::CGRect whole{0, 0, width, height};
    contentViewHome->setFrame(whole);
    viewBannerAds->setFrame(whole);
    viewHideVideo->setFrame(whole);
    // The text block takes the bottom 70 points and the picture the rest: a cell 280 high gives a
    // picture 210 high and labels at y 214, 236 and 256. The max keeps the height at 0 in a cell
    // lower than the text block.
    talentImageView->setFrame({0, 0, width, std::max(0.0, height - kHomeCellTextBlock)});
    talenNameLabel->setFrame({8, height - 66, width - 16, 20});
    talentComentLabel->setFrame({8, height - 44, width - 16, 18});
    talentViewerLabel->setFrame({8, height - 24, width - 16, 17});
    // A banner is centred and no wider than the cell: in a cell 160 wide, one of 120 sits at x 20,
    // and one of 320 is narrowed to 160 at x 0. Its height becomes the cell's.
    for (const auto& banner : viewBannerAds->subviews()) {
        const double bannerWidth = std::min(width, banner->bounds().size.width);
        banner->setFrame({(width - bannerWidth) / 2, 0, bannerWidth, height});
    }
}

void HomeCollectionViewCell::setVideos(const std::optional<VideoTalentEntityModel>& video) {
    if (!video) {
        return;
    }
    const std::string& thumbnail = video->thumbnail;
    // Only an address with a space in it is percent-encoded. One without spaces goes through
    // unchanged, so escapes it already holds, such as %20, are not encoded a second time.
    kits::imagecache::setImage(
        *talentImageView,
        thumbnail.find(' ') == std::string::npos ? thumbnail : platform::percentEncodeQuery(thumbnail),
        platform::UIImage::named("placeholder_portrait"));
    talenNameLabel->setText(video->author.displayName);
    talentComentLabel->setText(video->title);
    talentViewerLabel->setText(video->views);
}

void HomeCollectionViewCell::configureSlot(const std::string& displayName) {
    if (displayName == "ads") {
        viewBannerAds->setHidden(false);
        viewBannerAds->setBackgroundColor(kSlotColor);
    } else if (displayName == "black") {
        viewHideVideo->setHidden(false);
        viewHideVideo->setBackgroundColor(kSlotColor);
    } else {
        // An ordinary name takes both overlays away, which brings a reused cell back to its video.
        viewBannerAds->setHidden(true);
        viewHideVideo->setHidden(true);
    }
}

void HomeCollectionViewCell::attachBanner(const std::shared_ptr<platform::UIView>& banner) {
    // A banner already in this area is not moved again, but layout is still asked for, since the
    // banner's frame is set only there.
    if (banner->superview() != viewBannerAds.get()) {
        banner->removeFromSuperview();
        viewBannerAds->addSubview(banner);
    }
    setNeedsLayout();
}

} // namespace orvo
