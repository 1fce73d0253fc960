/*
 * Builds a video cell's views, fills them from a video model and lays them out. The constructor
 * makes every view up front with both pin views hidden; showVideo then only changes content and
 * visibility, so one cell can be filled again and again. Frames come from layoutSubviews alone and
 * depend on the cell's bounds, not on the video shown.
 */
#include "ScreenKit/Cells/VideoTalentSearchNewCollectionViewCell.hpp"

#include "Classes/CustomView/NibParts.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

#include <algorithm>
#include <vector>

namespace orvo {

namespace {

// Height kept under the image: the author line starts 26 points below it and is 18 high, which
// uses 44 and leaves 4 spare.
constexpr double kTextBlock = 48;
constexpr double kPin = 20;

std::shared_ptr<platform::UILabel> videoLabel(platform::UIFont font, platform::UIColor colour,
                                              const char* identifier) {
    auto label = nibparts::label(font, colour, 1, platform::NSTextAlignment::left);
    label->setAccessibilityIdentifier(identifier);
    return label;
}

} // namespace

VideoTalentSearchNewCollectionViewCell::VideoTalentSearchNewCollectionViewCell(const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame), videoImage(std::make_shared<platform::UIImageView>()),
      UserNameLabel(
          videoLabel(platform::UIFont::systemFont(12), platform::UIColor::lightGray(), "video.author")),
      titleNameLabel(
          videoLabel(platform::UIFont::boldSystemFont(13), platform::UIColor::white(), "video.title")),
      totalViewLabel(videoLabel(platform::UIFont::systemFont(11), platform::UIColor::white(), "video.views")),
      pinnedImageView(std::make_shared<platform::UIImageView>(platform::UIImage::named("pinned"))),
      notePinnedButton(nibparts::button("", platform::UIColor::white(), platform::UIColor(0, 0, 0, 0.6))) {
    videoImage->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    videoImage->setBackgroundColor(palette::surfaceGrey);
    videoImage->setAccessibilityIdentifier("video.thumbnail");
    pinnedImageView->setAccessibilityIdentifier("video.pin");
    pinnedImageView->setHidden(true);
    notePinnedButton->setAccessibilityIdentifier("video.pinNote");
    notePinnedButton->setHidden(true);
    // Later parts draw over earlier ones, so the image comes first and the view count and pin
    // views sit on it.
    for (const auto& part : std::vector<std::shared_ptr<platform::UIView>>{
             videoImage, totalViewLabel, titleNameLabel, UserNameLabel, pinnedImageView, notePinnedButton})
        contentView()->addSubview(part);
}

void VideoTalentSearchNewCollectionViewCell::showVideo(const VideoTalentEntityModel& video, bool showsPin) {
    videoImage->layer()->setCornerRadius(10);
    // Without clipping, an aspect-filled image would spill past the frame and the rounded corners.
    videoImage->setClipsToBounds(true);
    kits::imagecache::setImage(*videoImage, video.thumbnail,
                               platform::UIImage::named("placeholder_landscape"));
    UserNameLabel->setText(video.author.displayName);
    titleNameLabel->setText(video.title);
    totalViewLabel->setText(video.views);
    if (!showsPin)
        return;
    const bool pinned = video.pin && video.pin->isPinned;
    // Testing pinned first guarantees that the pin exists before its notes are read. A pinned
    // video with empty notes shows the marker but no note button.
    const bool hasNote = pinned && !video.pin->notes.empty();
    pinnedImageView->setHidden(!pinned);
    notePinnedButton->setHidden(!hasNote);
    if (hasNote)
        notePinnedButton->setTitle(video.pin->notes);
}

void VideoTalentSearchNewCollectionViewCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const double width = bounds().size.width;
    // A cell lower than the text block gets an image of height 0 instead of a negative one; at 200
    // points high the image gets 152.
    const double imageHeight = std::max(0.0, bounds().size.height - kTextBlock);
    videoImage->setFrame({0, 0, width, imageHeight});
    totalViewLabel->setFrame({8, imageHeight - 24, width - 16, 18});
    titleNameLabel->setFrame({0, imageHeight + 4, width, 20});
    UserNameLabel->setFrame({0, imageHeight + 26, width, 18});
    pinnedImageView->setFrame({8, 8, kPin, kPin});
    // Starts 4 points after the pin, which ends at 28, and stops 8 points short of the right edge.
    notePinnedButton->setFrame({32, 8, width - 40, kPin});
}

} // namespace orvo
