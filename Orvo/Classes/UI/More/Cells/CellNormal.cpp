/*
 * Fills a 56-point row from the shared menu parts: the icon is centred with (56 - 24) / 2 = 16
 * points above it, beside a one-line title.
 */
#include "Classes/UI/More/Cells/CellNormal.hpp"

#include "Classes/UI/More/Cells/MenuCellParts.hpp"
#include "ScreenKit/Base/Palette.hpp"

namespace orvo {

CellNormal::CellNormal()
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, reuseIdentifier) {
    setFrame({0, 0, 375, kHeight});
    menucell::styleRow(*this, palette::darkGrey);
    ivMenu = menucell::addIcon(*this, 24, (kHeight - 24) / 2).get();
    titleMenu = menucell::addTitle(*this, 56, 0, kHeight, 1).get();
}

} // namespace orvo
