#pragma once

#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIStackView.hpp"
#include "platform/uikit/UITextField.hpp"

#include <array>

namespace orvo {

// The code step's views, handed over by its interface file.
struct VerifyOutlets {
    platform::WeakRef<platform::UILabel> lblNumberPhone;
    platform::WeakRef<platform::UIStackView> stackViewCode;
    // The four digits, first to last.
    std::array<platform::WeakRef<platform::UITextField>, 4> tfCodes;
    platform::WeakRef<platform::UILabel> lblVerification;
    platform::WeakRef<platform::UILabel> lblTimer;
};

} // namespace orvo
