/*
 * Stacks a 48-point heading line over a horizontal collection view as wide as the screen. The
 * constructor only builds and styles the strip, so its items have to be supplied through
 * `collectionView`.
 */
#include "Classes/UI/More/Cells/CellWatch.hpp"

#include "Classes/UI/More/Cells/MenuCellParts.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

CellWatch::CellWatch()
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, reuseIdentifier) {
    const platform::CGFloat width = platform::UIScreen::main().bounds().size.width;
    setFrame({0, 0, width, kHeight});
    menucell::styleRow(*this, palette::darkGrey);
    ivMenu = menucell::addIcon(*this, 24, 12).get();
    titleMenu = menucell::addTitle(*this, 56, 0, 48, 1).get();
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    // Two pictures and 32 points share the width: 8 at each edge and 16 between.
    layout->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
    // In a horizontal strip of one row, the line spacing is the gap between neighbouring pictures;
    // the inter-item spacing applies within a column.
    layout->minimumInteritemSpacing = 16;
    layout->minimumLineSpacing = 16;
    layout->sectionInset = {0, 8, 0, 8};
    // The strip is 160 - 56 = 104 high from 48, which leaves 8 points below it.
    auto strip =
        std::make_shared<platform::UICollectionView>(platform::CGRect{0, 48, width, kHeight - 56}, layout);
    strip->setBackgroundColor(palette::darkGrey);
    strip->setAccessibilityIdentifier("menu.watchStrip");
    contentView()->addSubview(strip);
    collectionView = strip.get();
}

} // namespace orvo
