/*
 * Builds the text badge of a card and supplies two blues for its background; the caller chooses
 * the colour and adds the label to a view.
 */
#include "Classes/UI/Home/Lineup/CardBadge.hpp"

#include "platform/uikit/UIFont.hpp"

namespace orvo {

std::shared_ptr<platform::UILabel> makeCardBadge(platform::CGRect frame, platform::UIColor background,
                                                 const std::string& text) {
    auto badge = std::make_shared<platform::UILabel>(frame);
    // Without text the label's own initial text is left alone, so a caller can set it later.
    if (!text.empty()) {
        badge->setText(text);
    }
    badge->setFont(platform::UIFont::boldSystemFont(10));
    badge->setTextColor(platform::UIColor::white());
    badge->setBackgroundColor(background);
    badge->setTextAlignment(platform::NSTextAlignment::center);
    return badge;
}

platform::UIColor cardLabelColor() {
    return platform::UIColor::rgb255(0x53, 0xB6, 0xF3);
}

// Lower in all three channels than cardLabelColor: 30, 136, 229 against 83, 182, 243.
platform::UIColor readableCardLabelColor() {
    return platform::UIColor::rgb255(0x1E, 0x88, 0xE5);
}

} // namespace orvo
