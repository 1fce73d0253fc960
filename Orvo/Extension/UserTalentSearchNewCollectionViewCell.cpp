/*
 * Lays out and fills a search result cell with a round picture, a badge, a name and a follow
 * button. The constructor creates the parts and fixes their frames from the width it is given;
 * `showUser` then puts in one user's data and can be called again for another.
 */
#include "Extension/UserTalentSearchNewCollectionViewCell.hpp"

#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

namespace orvo {

UserTalentSearchNewCollectionViewCell::UserTalentSearchNewCollectionViewCell(const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame), imageUser(std::make_shared<platform::UIImageView>()),
      nameUserLabel(std::make_shared<platform::UILabel>()), followBtn(std::make_shared<platform::UIButton>()),
      judgesImage(std::make_shared<platform::UIImageView>(platform::UIImage::named("ic_judges"))) {
    const double width = frame.size.width;
    imageUser->setFrame({16, 8, 60, 60});
    imageUser->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    // The picture covers x 16 to 76 and y 8 to 68, so the 18-point badge ends exactly at its lower
    // right corner.
    judgesImage->setFrame({58, 50, 18, 18});
    judgesImage->setAccessibilityIdentifier("user.judges");
    // Starts 12 points after the picture and leaves 120 for the button side: in a cell 375 wide it
    // runs from 88 to 255, and the button from 259 to 359.
    nameUserLabel->setFrame({88, 26, width - 88 - 120, 24});
    nameUserLabel->setAccessibilityIdentifier("user.name");
    nameUserLabel->setTextColor(platform::UIColor::white());
    nameUserLabel->setFont(
        platform::UIFont::named("OpenSans-SemiBold", 14).value_or(platform::UIFont::boldSystemFont(14)));
    followBtn->setFrame({width - 116, 23, 100, 30});
    followBtn->setAccessibilityIdentifier("user.follow");
    followBtn->titleLabel()->setFont(
        platform::UIFont::named("OpenSans-Bold", 12).value_or(platform::UIFont::boldSystemFont(12)));
    // Later subviews lie in front, so the badge must come after the picture it overlaps.
    for (const auto& part :
         std::vector<std::shared_ptr<platform::UIView>>{imageUser, judgesImage, nameUserLabel, followBtn}) {
        contentView()->addSubview(part);
    }
}

void UserTalentSearchNewCollectionViewCell::showUser(const UserSearchTalentNewEntityModel& user) {
    // Half of the picture's 60 points, which makes it a circle; the button's 15 is likewise half
    // its height of 30 and gives round ends. Change these together with the frames.
    imageUser->layer()->setCornerRadius(30);
    imageUser->setClipsToBounds(true);
    followBtn->layer()->setCornerRadius(15);
    followBtn->layer()->setBorderWidth(1);
    followBtn->setClipsToBounds(true);
    nameUserLabel->setText(user.displayName.value_or(""));
    // Hidden just for the role "user"; a user without a role shows the badge.
    judgesImage->setHidden(user.role && *user.role == "user");
    kits::imagecache::setImage(*imageUser, user.thumbnail.value_or(""),
                               platform::UIImage::named("svgProfileUser"));
    // An absent `following` counts as not followed. Both branches set the title, both colours and
    // the border, because a reused cell still carries the previous user's look.
    if (user.following.value_or(false)) {
        const platform::UIColor grey(0.561, 0.561, 0.561, 1);
        followBtn->setTitle(std::string("UNFOLLOW"));
        followBtn->setTitleColor(platform::UIColor::white());
        followBtn->setBackgroundColor(grey);
        followBtn->layer()->setBorderColor(grey);
    } else {
        const platform::UIColor red(0.98, 0.149, 0.184, 1);
        followBtn->setTitle(std::string("FOLLOW +"));
        followBtn->setTitleColor(red);
        followBtn->setBackgroundColor(platform::UIColor::clear());
        followBtn->layer()->setBorderColor(red);
    }
}

} // namespace orvo
