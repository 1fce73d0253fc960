#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

namespace orvo {

class CustomTextField;

// The views every single-field editor shares, handed over by the shared interface file.
struct ProfileFieldOutlets {
    platform::WeakRef<platform::UIView> viewAlert; // the banner strip
    platform::WeakRef<platform::UILabel> lblTitle; // the caption
    platform::WeakRef<CustomTextField> field;
    platform::WeakRef<platform::UIButton> btnClearTF;
    platform::WeakRef<platform::UIButton> btnSave;
};

} // namespace orvo
