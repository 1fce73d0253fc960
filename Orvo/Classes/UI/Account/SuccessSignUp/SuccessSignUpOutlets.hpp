#pragma once

#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

namespace orvo {

class CustomButton;

// The sign-up end's views, handed over by its interface file.
struct SuccessSignUpOutlets {
    // The success icon; its top is the layout's icon constraint.
    platform::WeakRef<platform::UIView> iconView;
    platform::WeakRef<platform::UILabel> descLabel;
    platform::WeakRef<CustomButton> signInButton;
    platform::WeakRef<CustomButton> homePageButton;
};

} // namespace orvo
