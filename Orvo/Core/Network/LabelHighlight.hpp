#pragma once

#include "platform/uikit/TextRange.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"

#include <string>

namespace orvo {

// Sets the label's attributed text to the whole of `text` in `font`, with the characters of `range`
// (UTF-8 bytes, clamped to the text) in white.
void setLabelHighlight(platform::UILabel& label, const std::string& text, const platform::UIFont& font,
                       platform::TextRange range);

} // namespace orvo
