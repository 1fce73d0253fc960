#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

#include <string>

namespace orvo {

// A button of the radio players. Its image names the control (as the players' state reads it);
// what it draws is the control's glyph, white and centred, so that the control reads at a glance.
class RadioControlButton : public platform::UIButton {
public:
    RadioControlButton(const char* image, std::string glyph, double glyphSize) {
        setImage(platform::UIImage::named(image));
        setGlyph(std::move(glyph));
        titleLabel()->setFont(platform::UIFont::systemFont(glyphSize));
        setTitleColor(platform::UIColor::white());
        setTitleColor(platform::UIColor::white(1, 0.3), platform::disabled);
    }

    void setGlyph(std::string glyph) { setTitle(std::move(glyph)); }

    void layoutSubviews() override {
        platform::UIButton::layoutSubviews();
        imageView()->setHidden(true);
        titleLabel()->setFrame(bounds());
        titleLabel()->setTextAlignment(platform::NSTextAlignment::center);
    }
};

} // namespace orvo
