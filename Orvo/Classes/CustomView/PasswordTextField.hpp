#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UITextField.hpp"

#include <memory>

namespace orvo {

// A password field: secure entry, with a toggle button as its right view that shows or hides
// the text.
class PasswordTextField : public platform::UITextField {
public:
    explicit PasswordTextField(const platform::CGRect& frame = {});
    explicit PasswordTextField(const platform::NSCoder& coder);

    platform::UIButton& toggleButton() const { return *toggle_; }
    // The toggle's action.
    void toggleSecureEntry();

private:
    void setUp();

    std::shared_ptr<platform::UIButton> toggle_;
};

} // namespace orvo
