/*
 * Shows one centred line of text, composed once in the constructor from the bundle's identifier,
 * version and build. The composing is a static function of plain strings, so it works without a
 * cell or a bundle.
 */
#include "Classes/UI/More/Cells/VersionInfoCell.hpp"

#include "Classes/UI/More/Cells/MenuCellParts.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

VersionInfoCell::VersionInfoCell()
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, reuseIdentifier) {
    const platform::CGFloat width = platform::UIScreen::main().bounds().size.width;
    setFrame({0, 0, width, kHeight});
    menucell::styleRow(*this, palette::darkGrey);
    auto info = std::make_shared<platform::UILabel>();
    info->setFrame({16, 0, width - 32, kHeight});
    info->setFont(platform::UIFont::systemFont(12));
    info->setTextColor(platform::UIColor::lightGray());
    info->setTextAlignment(platform::NSTextAlignment::center);
    info->setAccessibilityIdentifier("menu.version");
    contentView()->addSubview(info);
    infoLabel = info.get();
    const auto bundle = platform::Bundle::main();
    info->setText(versionText(bundle.identifier(), bundle.shortVersion(), bundle.build()));
}

std::string VersionInfoCell::versionText(const std::string& bundleIdentifier, const std::string& shortVersion,
                                         const std::string& build) {
    std::string marker;
    // The marker may stand anywhere in the identifier, and the first test wins if both would
    // match.
    if (bundleIdentifier.find(".dev-orvo") != std::string::npos) {
        marker = "DEV";
    } else if (bundleIdentifier.find(".rc-orvo") != std::string::npos) {
        marker = "RC";
    }
    // A ".rc-orvo" identifier with version "2.1" and no build gives "Version 2.1 (0) RC". Without
    // a marker the text still ends in the space after the bracket.
    return "Version " + (shortVersion.empty() ? std::string("0") : shortVersion) + " (" +
           (build.empty() ? std::string("0") : build) + ") " + marker;
}

} // namespace orvo
