/*
 * Builds a 132-point row in code: the shared icon and title at the top, and a button below that
 * the constructor makes itself. The content view keeps the subviews alive, while the cell's fields
 * only refer to them weakly.
 */
#include "Classes/UI/More/Cells/CellIsLogin.hpp"

#include "Classes/UI/More/Cells/MenuCellParts.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

CellIsLogin::CellIsLogin()
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, reuseIdentifier) {
    setFrame({0, 0, 375, kHeight});
    menucell::styleRow(*this, palette::surfaceGrey);
    ivMenu = menucell::addIcon(*this, 56, 16).get();
    auto title = menucell::addTitle(*this, 88, 12, 64, 3);
    title->setFont(platform::UIFont::systemFont(14));
    titleMenu = title.get();
    const platform::CGFloat width = platform::UIScreen::main().bounds().size.width;
    auto signIn = std::make_shared<platform::UIButton>();
    // The title ends at 12 + 64 = 76, so the button starts 8 points under it.
    signIn->setFrame({88, 84, width - 88 - 16, 36});
    signIn->setTitle("Sign In");
    signIn->setTitleColor(platform::UIColor::white());
    signIn->setBackgroundColor(platform::UIColor(0, 121 / 255.0, 1, 1));
    signIn->layer()->setCornerRadius(6);
    signIn->setAccessibilityIdentifier("menu.signIn");
    contentView()->addSubview(signIn);
    actionSignIn = signIn.get();
}

} // namespace orvo
