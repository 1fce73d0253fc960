/*
 * Builds a cell with two centred white lines, a bold title above a smaller detail; the constructor
 * lays both out from the given frame, and showMessage fills in their text later.
 */
#include "Extension/EmptyTalentSearchNewCollectionViewCell.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

namespace orvo {

namespace {

std::shared_ptr<platform::UILabel> messageLabel(const char* identifier, const char* font, double size) {
    auto label = std::make_shared<platform::UILabel>();
    label->setAccessibilityIdentifier(identifier);
    label->setTextAlignment(platform::NSTextAlignment::center);
    label->setTextColor(platform::UIColor::white());
    // A font that cannot be found is replaced by the system font of the same size.
    label->setFont(platform::UIFont::named(font, size).value_or(platform::UIFont::systemFont(size)));
    label->setAutoresizingMask(platform::flexibleWidth);
    return label;
}

} // namespace

EmptyTalentSearchNewCollectionViewCell::EmptyTalentSearchNewCollectionViewCell(const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame), topLabel(messageLabel("message.title", "OpenSans-Bold", 16)),
      botLabel(messageLabel("message.detail", "OpenSans-Regular", 13)) {
    const double width = frame.size.width;
    // Both labels leave 16 points free at each side, so a 320-point cell gives them 288. The
    // flexible width set in messageLabel lets them follow later width changes.
    topLabel->setFrame({16, 50, width - 32, 24});
    botLabel->setFrame({16, 80, width - 32, 20});
    contentView()->addSubview(topLabel);
    contentView()->addSubview(botLabel);
}

void EmptyTalentSearchNewCollectionViewCell::showMessage(const std::string& title,
                                                         const std::string& detail) {
    topLabel->setText(title);
    botLabel->setText(detail);
}

} // namespace orvo
