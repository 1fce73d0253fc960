/*
 * Creates a tile's views once and places them again on each layout pass from the tile's current
 * size. The constructor sets no frames on them, so nothing has its place until layoutSubviews
 * runs.
 */
#include "Classes/UGC/TalentCompetitionDetail/TalentComVideoListCollectionViewCell.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

#include <algorithm>
#include <vector>

namespace orvo {

namespace {

std::shared_ptr<platform::UILabel> tileLabel(double size) {
    auto label = std::make_shared<platform::UILabel>();
    label->setFont(
        platform::UIFont::named("OpenSans-Regular", size).value_or(platform::UIFont::systemFont(size)));
    label->setTextColor(platform::UIColor::white());
    return label;
}

} // namespace

TalentComVideoListCollectionViewCell::TalentComVideoListCollectionViewCell(const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame), imageView(std::make_shared<platform::UIImageView>()),
      titleLabel(tileLabel(12)), authorLabel(tileLabel(8)), viewLabel(tileLabel(8)),
      pinnedImageView(std::make_shared<platform::UIImageView>()) {
    // Nothing in this class shows or hides the badge after this, so the host must set it both ways
    // when a tile is reused.
    pinnedImageView->setHidden(true);
    // The badge goes in last so that it is drawn over the picture it overlaps.
    for (const auto& part : std::vector<std::shared_ptr<platform::UIView>>{imageView, titleLabel, authorLabel,
                                                                           viewLabel, pinnedImageView}) {
        contentView()->addSubview(part);
    }
}

void TalentComVideoListCollectionViewCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const double width = bounds().size.width;
    // A 200 point tile gives a 156 point picture, the title at 160 to 178 and the bottom line at
    // 180 to 194. The floor of 0 keeps the height from going negative in tiles under 44 points,
    // such as one made with the default frame.
    const double imageHeight = std::max(0.0, bounds().size.height - 44);
    imageView->setFrame({0, 0, width, imageHeight});
    pinnedImageView->setFrame({8, 8, 20, 20});
    titleLabel->setFrame({0, imageHeight + 4, width, 18});
    authorLabel->setFrame({0, imageHeight + 24, width / 2, 14});
    viewLabel->setFrame({width / 2, imageHeight + 24, width / 2, 14});
}

} // namespace orvo
