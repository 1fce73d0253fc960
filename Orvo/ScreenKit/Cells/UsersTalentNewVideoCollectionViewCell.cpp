/*
 * Builds a video tile's subviews once and places them by fixed offsets from the cell's size. The
 * constructor creates and adds the parts, then runs the same layout method that later layout
 * passes use. Texts and thumbnail are set from outside through the public members.
 */
#include "ScreenKit/Cells/UsersTalentNewVideoCollectionViewCell.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

namespace orvo {

namespace {

std::shared_ptr<platform::UILabel> tileLabel(const char* identifier, const char* font, double size) {
    auto label = std::make_shared<platform::UILabel>();
    label->setAccessibilityIdentifier(identifier);
    label->setTextColor(platform::UIColor::white());
    // A custom font that cannot be found by name falls back to the system font at the same size.
    label->setFont(platform::UIFont::named(font, size).value_or(platform::UIFont::systemFont(size)));
    return label;
}

} // namespace

UsersTalentNewVideoCollectionViewCell::UsersTalentNewVideoCollectionViewCell(const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame), videoImage(std::make_shared<platform::UIImageView>()),
      totalViewLabel(tileLabel("video.views", "OpenSans-SemiBold", 11)),
      UserNameLabel(tileLabel("video.author", "OpenSans-Regular", 11)),
      titleNameLabel(tileLabel("video.title", "OpenSans-Bold", 13)),
      moreBtn(std::make_shared<platform::UIButton>()) {
    videoImage->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    moreBtn->setImage(platform::UIImage::named("ic_more_white"));
    moreBtn->setHidden(true);
    // The thumbnail goes in first, so the view count that overlaps its lower edge is drawn on top.
    for (const auto& part : std::vector<std::shared_ptr<platform::UIView>>{
             videoImage, totalViewLabel, titleNameLabel, UserNameLabel, moreBtn}) {
        contentView()->addSubview(part);
    }
    layoutSubviews();
}

void UsersTalentNewVideoCollectionViewCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const double width = bounds().size.width;
    // The lower 44 points hold the two text lines. In a 150-point-high cell the image is 106 high,
    // the title runs from 110 to 130 and the author from 130 to 148.
    const double imageHeight = bounds().size.height - 44;
    videoImage->setFrame({0, 0, width, imageHeight});
    totalViewLabel->setFrame({8, imageHeight - 22, width - 16, 18});
    titleNameLabel->setFrame({0, imageHeight + 4, width - 24, 20});
    UserNameLabel->setFrame({0, imageHeight + 24, width - 24, 18});
    moreBtn->setFrame({width - 24, imageHeight + 4, 24, 24});
}

} // namespace orvo
