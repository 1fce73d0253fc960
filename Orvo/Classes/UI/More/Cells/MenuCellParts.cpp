/*
 * Makes the pieces that the menu rows have in common. Each maker adds its new view to the cell's
 * content view, which then owns it, and returns it so that the caller can adjust it or keep a weak
 * reference. Horizontal sizes are measured from the main screen, not from the cell, whose frame
 * may still be a provisional 375 points wide.
 */
#include "Classes/UI/More/Cells/MenuCellParts.hpp"

#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo::menucell {

using platform::CGFloat;

std::shared_ptr<platform::UIImageView> addIcon(platform::UITableViewCell& cell, CGFloat side, CGFloat top) {
    auto icon = std::make_shared<platform::UIImageView>();
    icon->setFrame({kIconLeft, top, side, side});
    icon->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    icon->setAccessibilityIdentifier("menu.icon");
    cell.contentView()->addSubview(icon);
    return icon;
}

std::shared_ptr<platform::UILabel> addTitle(platform::UITableViewCell& cell, CGFloat left, CGFloat top,
                                            CGFloat height, int lines) {
    auto title = std::make_shared<platform::UILabel>();
    const CGFloat width = platform::UIScreen::main().bounds().size.width;
    // Leaves 16 points free at the right: with `left` at 56 on a 375-point screen, the width is
    // 303.
    title->setFrame({left, top, width - left - 16, height});
    title->setFont(platform::UIFont::systemFont(15));
    title->setTextColor(platform::UIColor::white());
    title->setNumberOfLines(lines);
    title->setAccessibilityIdentifier("menu.title");
    cell.contentView()->addSubview(title);
    return title;
}

void styleRow(platform::UITableViewCell& cell, platform::UIColor background) {
    cell.setBackgroundColor(background);
    cell.contentView()->setBackgroundColor(background);
    // This removes only the highlight; a tap still selects the row.
    cell.setSelectionStyle(platform::UITableViewCellSelectionStyle::none);
}

std::shared_ptr<platform::UIButton> addDotButton(platform::UITableViewCell& cell, CGFloat rowHeight,
                                                 const std::string& identifier) {
    const CGFloat width = platform::UIScreen::main().bounds().size.width;
    auto dots = std::make_shared<platform::UIButton>();
    // In a 96-point row on a 375-point screen the button sits at x 327, y 32.
    dots->setFrame({width - 16 - 32, (rowHeight - 32) / 2, 32, 32});
    dots->setImage(platform::UIImage::named("ic_dot"));
    dots->setTintColor(platform::UIColor::white());
    dots->setAccessibilityIdentifier(identifier);
    cell.contentView()->addSubview(dots);
    return dots;
}

} // namespace orvo::menucell
