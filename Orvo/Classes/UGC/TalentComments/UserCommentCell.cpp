/*
 * Shows one user's comment as a table row: round avatar, name, age and up to two lines of text.
 * The constructor builds and styles the parts once, configure fills them for each comment the row
 * is given, and layoutSubviews places them whenever the row's size is settled.
 */
#include "Classes/UGC/TalentComments/UserCommentCell.hpp"

#include "Classes/UGC/TalentComments/CommentCellParts.hpp"
#include "Extension/TimeAgo.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/PercentEncoding.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

#include <utility>

namespace orvo {

UserCommentCell::UserCommentCell()
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, reuseIdentifier),
      UserProfileImg(
          std::make_shared<platform::UIView>(platform::CGRect{0, 0, kCommentAvatarSide, kCommentAvatarSide})),
      imageProfile(std::make_shared<platform::UIImageView>()),
      usernameLbl(
          commentLabel(platform::UIFont::boldSystemFont(14), platform::UIColor::white(), "comment.name")),
      timeLbl(commentLabel(platform::UIFont::systemFont(11), platform::UIColor::lightGray(), "comment.time")),
      commentLbl(commentLabel(platform::UIFont::systemFont(13), platform::UIColor(0.9, 0.9, 0.9, 1),
                              "comment.text")) {
    registerCommentImages();
    setBackgroundColor(platform::UIColor::clear());
    contentView()->setBackgroundColor(platform::UIColor::clear());
    setSelectionStyle(platform::UITableViewCellSelectionStyle::none);
    // The circular frame of the avatar.
    UserProfileImg->layer()->setCornerRadius(kCommentAvatarSide / 2);
    // The corner radius alone does not cut subviews; clipping is what makes the square picture
    // inside round.
    UserProfileImg->setClipsToBounds(true);
    imageProfile->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    imageProfile->setAccessibilityIdentifier("comment.avatar");
    commentLbl->setNumberOfLines(2);
    UserProfileImg->addSubview(imageProfile);
    // The casts give the list a single element type, which the loop over a braced list needs.
    for (const auto& part : {UserProfileImg, std::static_pointer_cast<platform::UIView>(usernameLbl),
                             std::static_pointer_cast<platform::UIView>(timeLbl),
                             std::static_pointer_cast<platform::UIView>(commentLbl)}) {
        contentView()->addSubview(part);
    }
}

void UserCommentCell::configure(std::optional<Comment> shown) {
    // The argument is moved from here, so everything below reads the member.
    comment = std::move(shown);
    if (!comment) {
        return;
    }
    if (comment->nickname) {
        usernameLbl->setText(*comment->nickname);
    }
    if (comment->message) {
        commentLbl->setText(*comment->message);
    }
    if (comment->thumbnail) {
        kits::imagecache::setImage(*imageProfile, platform::percentEncodeQuery(*comment->thumbnail),
                                   platform::UIImage::named("ic_ugc_profile"));
    }
    if (comment->createdAt) {
        // createdAt is in milliseconds and Date takes seconds. Casting before the division keeps
        // the fraction: 1500 becomes 1.5, not 1.
        timeLbl->setText(timeAgoDisplay(platform::Date{static_cast<double>(*comment->createdAt) / 1000}));
    }
}

void UserCommentCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const double width = bounds().size.width;
    const double textLeft = 16 + kCommentAvatarSide + 12;
    UserProfileImg->setFrame({16, 10, kCommentAvatarSide, kCommentAvatarSide});
    // Relative to the round frame, not to the row, so it starts at 0, 0.
    imageProfile->setFrame({0, 0, kCommentAvatarSide, kCommentAvatarSide});
    // The name ends at width - 110 and the time starts at width - 106, so a long name stops 4
    // points short of it.
    usernameLbl->setFrame({textLeft, 8, width - textLeft - 110, 20});
    timeLbl->setFrame({width - 106, 8, 90, 18});
    timeLbl->setTextAlignment(platform::NSTextAlignment::right);
    commentLbl->setFrame({textLeft, 30, width - textLeft - 16, 40});
}

} // namespace orvo
