#pragma once

#include "platform/uikit/UITextField.hpp"

namespace orvo {

// A field whose clear button is drawn in grey.
class CustomTextFieldClearButton : public platform::UITextField {
public:
    using platform::UITextField::UITextField;

    void layoutSubviews() override;
};

} // namespace orvo
