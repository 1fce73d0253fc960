/*
 * Builds a table row with a wide picture, two lines of text and a badge, and reports taps by row
 * index. The builder lays the views out in code at a width of 390 and leaves weak references to
 * them in the cell for the row's owner to fill. `onTappedWithGesture` passes on whatever `index`
 * holds at that moment.
 */
#include "Classes/UI/Home/Vertical/HorizontalSliderCell.hpp"

#include "Classes/UI/Home/Lineup/CardBadge.hpp"
#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIBezierPath.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;

void HorizontalSliderCell::awakeFromNib() {
    // Gives the row a real number to report until its owner sets another; `click` would otherwise
    // receive an empty optional.
    index = 0;
    if (auto* live = liveLabel.get()) {
        roundCorners(*live, platform::topLeft | platform::bottomRight, 3);
    }
}

void HorizontalSliderCell::onTappedWithGesture() {
    if (click) {
        click(index);
    }
}

void HorizontalSliderCell::registerNib() {
    if (platform::UINib::exists("HorizontalSliderCell")) {
        return;
    }
    platform::UINib::registerNib("HorizontalSliderCell", [](platform::Object*) {
        auto cell = std::make_shared<HorizontalSliderCell>();
        cell->setFrame(CGRect{0, 0, 390, rowHeight});
        auto content = cell->contentView();
        // The content view keeps the size the cell was made with until its first layout: the
        // rows below are laid out against the file's width.
        content->setFrame(cell->bounds());
        content->setBackgroundColor(palette::darkGrey);
        // The picture leaves 15 points on each side, and the flexible width keeps those margins: a
        // row 430 wide has a picture 400 wide. Downwards, the picture ends at 188, the title runs
        // from 194 to 214 and the description to 232, inside the row's 236.
        auto picture = std::make_shared<platform::UIImageView>(CGRect{15, 8, 360, 180});
        picture->setContentMode(platform::UIViewContentMode::scaleAspectFill);
        picture->setBackgroundColor(palette::surfaceGrey);
        picture->setAutoresizingMask(platform::flexibleWidth);
        picture->setAccessibilityIdentifier("verticalTable.row.image");
        content->addSubview(picture);
        auto title = std::make_shared<platform::UILabel>(CGRect{15, 194, 360, 20});
        title->setFont(platform::UIFont::boldSystemFont(14));
        title->setTextColor(UIColor::white());
        title->setAutoresizingMask(platform::flexibleWidth);
        content->addSubview(title);
        auto description = std::make_shared<platform::UILabel>(CGRect{15, 214, 360, 18});
        description->setFont(platform::UIFont::systemFont(12));
        description->setTextColor(UIColor::rgb255(0xB0, 0xB0, 0xB0));
        description->setAutoresizingMask(platform::flexibleWidth);
        content->addSubview(description);
        auto live = makeCardBadge(CGRect{15, 8, 40, 18}, UIColor::red(), "LIVE");
        // The badge starts invisible and is added last, so it lies over the picture once its alpha
        // is raised.
        live->setAlpha(0);
        content->addSubview(live);
        cell->ivContent = picture;
        cell->lblTitle = title;
        cell->lblDescription = description;
        cell->liveLabel = live;
        return std::vector<std::shared_ptr<platform::UIView>>{cell};
    });
}

} // namespace orvo
