/*
 * Shows a user as a row: the avatar with a badge on its corner, the name, and a follow button. The
 * constructor sets what stays the same for each user, showUser what depends on the user, and
 * layoutSubviews the frames. Cells are reused, so both branches for the button set the same
 * properties and nothing is left of the last user's style.
 */
#include "ScreenKit/Cells/UserTalentSearchNewCollectionViewCell.hpp"

#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

#include <string>
#include <vector>

namespace orvo {

namespace {

// Sizes in points. The radii 30 and 15 in showUser are half of the avatar's side and of the
// button's height, so they must change together with these.
constexpr double kAvatar = 60;
constexpr double kButtonWidth = 100;
constexpr double kButtonHeight = 30;
constexpr double kBadge = 18;

} // namespace

UserTalentSearchNewCollectionViewCell::UserTalentSearchNewCollectionViewCell(const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame), imageUser(std::make_shared<platform::UIImageView>()),
      nameUserLabel(std::make_shared<platform::UILabel>()), followBtn(std::make_shared<platform::UIButton>()),
      judgesImage(std::make_shared<platform::UIImageView>(platform::UIImage::named("ic_judges"))) {
    imageUser->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    imageUser->setAccessibilityIdentifier("user.avatar");
    judgesImage->setAccessibilityIdentifier("user.judges");
    nameUserLabel->setAccessibilityIdentifier("user.name");
    nameUserLabel->setTextColor(platform::UIColor::white());
    // The bold system font of the same size is used when the named font is not found.
    nameUserLabel->setFont(
        platform::UIFont::named("OpenSans-SemiBold", 14).value_or(platform::UIFont::boldSystemFont(14)));
    followBtn->setAccessibilityIdentifier("user.follow");
    followBtn->titleLabel()->setFont(
        platform::UIFont::named("OpenSans-Bold", 12).value_or(platform::UIFont::boldSystemFont(12)));
    // The order is also the stacking order: the badge comes after the avatar because it lies over
    // its corner.
    for (const auto& part :
         std::vector<std::shared_ptr<platform::UIView>>{imageUser, judgesImage, nameUserLabel, followBtn})
        contentView()->addSubview(part);
}

void UserTalentSearchNewCollectionViewCell::showUser(const UserSearchTalentNewEntityModel& user) {
    imageUser->layer()->setCornerRadius(30);
    imageUser->setClipsToBounds(true);
    followBtn->layer()->setCornerRadius(15);
    followBtn->layer()->setBorderWidth(1);
    followBtn->setClipsToBounds(true);
    nameUserLabel->setText(user.displayName.value_or(""));
    // The badge is hidden only for the exact role "user"; another role's name shows it.
    judgesImage->setHidden(user.role == "user");
    kits::imagecache::setImage(*imageUser, user.thumbnail.value_or(""),
                               platform::UIImage::named("svgProfileUser"));
    // An absent flag counts as not following. The title names what a tap would do, not the present
    // state: a followed user gets UNFOLLOW on filled grey.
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

void UserTalentSearchNewCollectionViewCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const double width = bounds().size.width;
    const double height = bounds().size.height;
    const double top = (height - kAvatar) / 2;
    imageUser->setFrame({16, top, kAvatar, kAvatar});
    // The badge shares the avatar's right and bottom edges: in a row 80 high, top is 10, so it
    // covers x 58 to 76 and y 52 to 70.
    judgesImage->setFrame({16 + kAvatar - kBadge, top + kAvatar - kBadge, kBadge, kBadge});
    followBtn->setFrame(
        {width - 16 - kButtonWidth, (height - kButtonHeight) / 2, kButtonWidth, kButtonHeight});
    const double left = 16 + kAvatar + 12;
    // The 28 is the button's margin of 16 plus a gap of 12. In a row 375 wide the name starts at
    // 88 and is 159 wide, ending at 247, with the button at 259.
    nameUserLabel->setFrame({left, (height - 24) / 2, width - left - kButtonWidth - 28, 24});
}

} // namespace orvo
