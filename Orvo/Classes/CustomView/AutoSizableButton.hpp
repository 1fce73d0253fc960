#pragma once

#include "platform/uikit/UIButton.hpp"

namespace orvo {

// A button whose natural size follows its title, fitted to the button's width over as many
// lines as it needs, plus the title insets.
class AutoSizableButton : public platform::UIButton {
public:
    using platform::UIButton::UIButton;

    platform::CGSize intrinsicContentSize() const override;
};

} // namespace orvo
