#pragma once

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

namespace platform {

enum class NSTextAlignment { left, center, right, justified, natural };
enum class NSLineBreakMode {
    byWordWrapping,
    byCharWrapping,
    byClipping,
    byTruncatingHead,
    byTruncatingTail,
    byTruncatingMiddle
};

// How a block of text is set: runs without their own font or colour take these.
struct TextStyle {
    UIFont font = UIFont::systemFont(17);
    UIColor color = UIColor::black();
    NSTextAlignment alignment = NSTextAlignment::natural;
    int numberOfLines = 1; // 0: no limit
    NSLineBreakMode lineBreakMode = NSLineBreakMode::byTruncatingTail;
};

} // namespace platform
