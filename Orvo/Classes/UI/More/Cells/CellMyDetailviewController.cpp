/*
 * Lays out an 80-point row from the shared menu parts, with the title cut short to leave room for
 * the button.
 */
#include "Classes/UI/More/Cells/CellMyDetailviewController.hpp"

#include "Classes/UI/More/Cells/MenuCellParts.hpp"
#include "ScreenKit/Base/Palette.hpp"

namespace orvo {

CellMyDetailviewController::CellMyDetailviewController()
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, reuseIdentifier) {
    setFrame({0, 0, 375, kHeight});
    menucell::styleRow(*this, palette::surfaceGrey);
    ivThumbnail = menucell::addIcon(*this, 56, (kHeight - 56) / 2).get();
    auto title = menucell::addTitle(*this, 88, 0, kHeight, 2);
    // On a 375-point screen the title ends at 319, 8 points before the button at 327.
    title->setFrame({88, 0, title->frame().size.width - 40, kHeight});
    titleLbl = title.get();
    settingBtn = menucell::addDotButton(*this, kHeight, "menu.setting").get();
}

} // namespace orvo
