/*
 * Lays out a 96-point row with a picture, a bold title, an invisible button and a dot button, and
 * exposes them through weak references.
 */
#include "Classes/UI/More/Cells/CellNormalAction.hpp"

#include "Classes/UI/More/Cells/MenuCellParts.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIFont.hpp"

namespace orvo {

CellNormalAction::CellNormalAction()
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, reuseIdentifier) {
    setFrame({0, 0, 375, kHeight});
    menucell::styleRow(*this, palette::surfaceGrey);
    ivMenu = menucell::addIcon(*this, 64, (kHeight - 64) / 2).get();
    auto title = menucell::addTitle(*this, 96, 0, kHeight, 2);
    // The 40 points taken off keep the title clear of the dot button.
    title->setFrame({96, 0, title->frame().size.width - 40, kHeight});
    title->setFont(platform::UIFont::boldSystemFont(16));
    titleMenu = title.get();
    auto action = std::make_shared<platform::UIButton>();
    // A hidden button takes no touches, but being a subview keeps `actionMenu` valid.
    action->setFrame({0, 0, 1, 1});
    action->setHidden(true);
    contentView()->addSubview(action);
    actionMenu = action.get();
    dropDownButton = menucell::addDotButton(*this, kHeight, "menu.dropDown").get();
}

} // namespace orvo
