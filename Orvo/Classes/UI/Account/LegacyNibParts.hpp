#pragma once

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>
#include <string>

namespace orvo {

class CustomButton;

// The pieces the older account screens' layouts share.
namespace legacynib {
// The red of the older screens' buttons and error texts.
platform::UIColor red();
// A hidden one-line error label in red.
std::shared_ptr<platform::UILabel> errorLabel(const std::string& text);
// A red button with a white title.
std::shared_ptr<CustomButton> redButton(const std::string& title);
} // namespace legacynib

} // namespace orvo
