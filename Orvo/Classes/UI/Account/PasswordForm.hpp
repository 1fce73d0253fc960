#pragma once

#include "platform/uikit/UIView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class UILabel;
} // namespace platform

namespace orvo {

class CustomButton;
class CustomTextFieldPassword;

// The password screens' layout: password fields one under another, each with its (hidden) error
// line, then the red button. Identifiers are `prefix` + ".password1", ".error1", … and ".button".
struct PasswordForm {
    std::shared_ptr<platform::UIView> root;
    std::vector<std::shared_ptr<CustomTextFieldPassword>> fields;
    std::vector<std::shared_ptr<platform::UILabel>> errors;
    std::shared_ptr<CustomButton> button;

    static PasswordForm make(std::size_t fieldCount, const std::string& buttonTitle,
                             const std::string& prefix);
};

// Shows `text` on one of the form's error lines.
void showPasswordError(platform::UILabel* label, const std::string& text);

} // namespace orvo
