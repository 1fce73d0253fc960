#pragma once

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UITextField.hpp"

namespace orvo {

// The grey of the kit's field borders ("8f8f8f").
platform::UIColor fieldBorderGrey();

// The border the kit's fields and buttons share: colour and width on the layer, a clear layer
// background, and the corner radius.
void applyBorder(platform::UIView& view, platform::CGColor color, platform::CGFloat width,
                 platform::CGFloat radius);

// The text, placeholder and editing rectangles of the kit's fields: the bounds inset by `left`
// on the left and on the right by 28 where the clear button may show, else by `right`.
platform::CGRect insetTextRect(const platform::UITextField& field, const platform::CGRect& bounds,
                               platform::CGFloat left, platform::CGFloat right, bool editing);

} // namespace orvo
