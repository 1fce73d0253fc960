/*
 * Builds, fills and lays out the row for one judge's video reply. The constructor creates the
 * views once, configure puts a reply into them, and layoutSubviews places them from the current
 * width. The placeholder is registered in the constructor because configure looks it up by name.
 */
#include "Classes/UGC/TalentComments/JudgeCommentCell.hpp"

#include "Classes/UGC/TalentComments/CommentCellParts.hpp"
#include "Extension/TimeAgo.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/PercentEncoding.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

#include <utility>

namespace orvo {

namespace {

// The picture starts at 10 and is 112 high, so it ends at 122 and leaves 10 below it in the row
// height of 132.
constexpr double kJudgeVideoWidth = 64;
constexpr double kJudgeVideoHeight = 112;

} // namespace

// The label maker is written as orvo::commentLabel because the member of the same name hides the
// free function inside the class.
JudgeCommentCell::JudgeCommentCell()
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, reuseIdentifier),
      imageUserJudge(std::make_shared<platform::UIImageView>()),
      usernameLbl(
          orvo::commentLabel(platform::UIFont::boldSystemFont(14), platform::UIColor::white(), "judge.name")),
      commentLabel(orvo::commentLabel(platform::UIFont::systemFont(13), platform::UIColor(0.9, 0.9, 0.9, 1),
                                      "judge.text")),
      videoJudge(std::make_shared<platform::UIImageView>()),
      timeStampLabel(orvo::commentLabel(platform::UIFont::systemFont(11), platform::UIColor::lightGray(),
                                        "judge.time")) {
    registerCommentImages();
    setBackgroundColor(platform::UIColor::clear());
    contentView()->setBackgroundColor(platform::UIColor::clear());
    setSelectionStyle(platform::UITableViewCellSelectionStyle::none);
    // Half the side, 20 of 40, turns the square into a circle. The clipping on the next line cuts
    // the picture to it.
    imageUserJudge->layer()->setCornerRadius(kCommentAvatarSide / 2);
    imageUserJudge->setClipsToBounds(true);
    imageUserJudge->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    imageUserJudge->setAccessibilityIdentifier("judge.avatar");
    videoJudge->layer()->setCornerRadius(6);
    videoJudge->setClipsToBounds(true);
    videoJudge->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    videoJudge->setAccessibilityIdentifier("judge.video");
    // Two lines fit the height of 40 that layoutSubviews gives this label.
    commentLabel->setNumberOfLines(2);
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::UIView>>{
             imageUserJudge, usernameLbl, commentLabel, videoJudge, timeStampLabel}) {
        contentView()->addSubview(part);
    }
}

// An empty value is stored and the views are left as they are. Name and title are set before the
// addresses are parsed, so they don't depend on them.
void JudgeCommentCell::configure(std::optional<CommentJudge> shown) {
    commentJudge = std::move(shown);
    if (!commentJudge) {
        return;
    }
    usernameLbl->setText(commentJudge->nickname);
    commentLabel->setText(commentJudge->videoTitle);
    // The addresses are percent-encoded before parsing, so that characters a URL may not hold
    // don't make the parse fail.
    const auto avatar = platform::URL::parse(platform::percentEncodeQuery(commentJudge->thumbnail));
    const auto thumbnail = platform::URL::parse(platform::percentEncodeQuery(commentJudge->videoThumbnail));
    if (!avatar || !thumbnail) {
        return; // neither picture nor time for this row
    }
    // The same grey placeholder stands in for the avatar and the video picture.
    kits::imagecache::setImage(*imageUserJudge, avatar->absoluteString(),
                               platform::UIImage::named("ic_ugc_profile"));
    kits::imagecache::setImage(*videoJudge, thumbnail->absoluteString(),
                               platform::UIImage::named("ic_ugc_profile"));
    // createdAt is in milliseconds and Date takes seconds. The cast comes before the division to
    // keep the fraction: 1500 becomes 1.5, not 1.
    timeStampLabel->setText(
        timeAgoDisplay(platform::Date{static_cast<double>(commentJudge->createdAt) / 1000}));
}

void JudgeCommentCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const double width = bounds().size.width;
    const double textLeft = 16 + kCommentAvatarSide + 12;
    // For a width of 390 the text starts at 16 + 40 + 12 = 68 and is 390 - 68 - 64 - 28 = 230
    // wide. It ends at 298, and the video picture starts at 310, which leaves a gap of 12 and a
    // right margin of 16.
    const double textWidth = width - textLeft - kJudgeVideoWidth - 28;
    imageUserJudge->setFrame({16, 10, kCommentAvatarSide, kCommentAvatarSide});
    usernameLbl->setFrame({textLeft, 8, textWidth, 20});
    commentLabel->setFrame({textLeft, 30, textWidth, 40});
    timeStampLabel->setFrame({textLeft, 74, textWidth, 18});
    videoJudge->setFrame({width - kJudgeVideoWidth - 16, 10, kJudgeVideoWidth, kJudgeVideoHeight});
}

} // namespace orvo
