/*
 * Builds one settings row in code, as wide as the main screen and 60 points high. The content view
 * keeps the icon, text and dot alive, and the cell holds only weak references through which the
 * list fills them.
 */
#include "Classes/UGC/TalentSettings/TalentSettingsTableViewCell.hpp"

#include "Classes/CustomView/NibParts.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;

TalentSettingsTableViewCell::TalentSettingsTableViewCell() {
    const double width = platform::UIScreen::main().bounds().size.width;
    setFrame(CGRect{0, 0, width, 60});
    setBackgroundColor(palette::darkGrey);
    auto& content = *contentView();
    // 14 points above and below centre the 32-point icon in the 60-point row.
    auto icon = nibparts::add(content, std::make_shared<platform::UIImageView>(), CGRect{20, 14, 32, 32},
                              "settings.cell.icon");
    // On a 375-point screen the text spans 68 to 335, ending 12 points before the dot at 347.
    auto text = nibparts::add(content,
                              nibparts::label(platform::UIFont::systemFont(15), UIColor::white(), 1,
                                              platform::NSTextAlignment::left),
                              CGRect{68, 18, width - 68 - 40, 24}, "settings.cell.text");
    auto dot = nibparts::add(content, std::make_shared<platform::UIView>(), CGRect{width - 28, 26, 8, 8},
                             "settings.cell.redDot");
    dot->setBackgroundColor(palette::red);
    // Half the 8-point side, which turns the square into a circle.
    dot->layer()->setCornerRadius(4);
    SettingsImage = icon.get();
    SettingsLabel = text.get();
    redDot = dot.get();
}

} // namespace orvo
