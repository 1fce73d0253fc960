#pragma once

#include "platform/uikit/UILabel.hpp"

namespace orvo {

enum class VerticalAlignment { top, middle, bottom };

// A label that puts its text at the top, the middle or the bottom of its bounds.
class VerticalAlignLabel : public platform::UILabel {
public:
    using platform::UILabel::UILabel;

    platform::CGRect textRect(const platform::CGRect& bounds, int lines) const override;
    void drawText(const platform::CGRect& rect) override;

    VerticalAlignment verticalAlignment = VerticalAlignment::top;
};

} // namespace orvo
