/*
 * Builds two collection cells in code: a two-line message for an empty list and a video card with
 * its texts and a button. The constructors create the subviews once and set their fonts and
 * colours, and layoutSubviews places them by plain arithmetic on the current bounds, with no
 * constraints involved.
 */
#include "Classes/CustomView/TalentListCells.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

#include <string>

namespace orvo {

namespace {

platform::UIFont listFont(const char* name, double size) {
    // A font that is not available under its name gives way to the system font of the same size,
    // so a label is never left without one.
    return platform::UIFont::named(name, size).value_or(platform::UIFont::systemFont(size));
}

std::shared_ptr<platform::UILabel> listLabel(platform::UIView& parent, const char* font, double size,
                                             platform::UIColor color) {
    auto label = std::make_shared<platform::UILabel>();
    label->setFont(listFont(font, size));
    label->setTextColor(color);
    parent.addSubview(label);
    return label;
}

} // namespace

EmptyTalentSearchNewCollectionViewCell::EmptyTalentSearchNewCollectionViewCell() {
    topLabel = listLabel(*contentView(), "OpenSans-SemiBold", 16, platform::UIColor::white());
    topLabel->setTextAlignment(platform::NSTextAlignment::center);
    topLabel->setAccessibilityIdentifier("list.empty.top");
    botLabel = listLabel(*contentView(), "OpenSans-Regular", 13, platform::UIColor::rgb255(160, 160, 160));
    botLabel->setTextAlignment(platform::NSTextAlignment::center);
    botLabel->setNumberOfLines(0);
    botLabel->setAccessibilityIdentifier("list.empty.bottom");
}

void EmptyTalentSearchNewCollectionViewCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const auto size = bounds().size;
    // The two labels meet around the middle. In a cell 200 high the upper one covers 70 to 94 and
    // the lower one 100 to 140.
    topLabel->setFrame({16, size.height / 2 - 30, size.width - 32, 24});
    botLabel->setFrame({16, size.height / 2, size.width - 32, 40});
}

UsersTalentNewVideoCollectionViewCell::UsersTalentNewVideoCollectionViewCell() {
    videoImage = std::make_shared<platform::UIImageView>();
    videoImage->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    // Aspect fill lets the picture overflow its frame, so without clipping it would spill over the
    // texts below.
    videoImage->setClipsToBounds(true);
    // The picture is added first so that the view count, which lies on top of it, is drawn above
    // it.
    contentView()->addSubview(videoImage);
    const auto grey = platform::UIColor::rgb255(190, 190, 190);
    UserNameLabel = listLabel(*contentView(), "OpenSans-SemiBold", 12, platform::UIColor::white());
    titleNameLabel = listLabel(*contentView(), "OpenSans-Regular", 12, grey);
    totalViewLabel = listLabel(*contentView(), "OpenSans-Regular", 11, platform::UIColor::white());
    moreBtn = std::make_shared<platform::UIButton>();
    moreBtn->setImage(platform::UIImage::named("ic_more"));
    contentView()->addSubview(moreBtn);
}

void UsersTalentNewVideoCollectionViewCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const auto size = bounds().size;
    // The lower 60 points are reserved for the texts, so the cell has to be taller than that. At
    // 180 by 300 the picture is 240 high, the view count covers 216 to 234, the name 244 to 262
    // and the title 262 to 298. The name ends at 156, just before the button at 158.
    const double imageHeight = size.height - 60;
    videoImage->setFrame({0, 0, size.width, imageHeight});
    totalViewLabel->setFrame({8, imageHeight - 24, size.width - 16, 18});
    UserNameLabel->setFrame({0, imageHeight + 4, size.width - 24, 18});
    moreBtn->setFrame({size.width - 22, imageHeight + 2, 22, 22});
    titleNameLabel->setFrame({0, imageHeight + 22, size.width, 36});
}

} // namespace orvo
