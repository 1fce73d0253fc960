#pragma once

#include "platform/uikit/UIView.hpp"

#include <string_view>
#include <vector>

namespace orvo {

// Shared view and address helpers; no state.
class GlobalController {
public:
    // A diagonal gradient (from (0.25, 0.25) to (1, 1)) behind the view's content, replacing a
    // gradient the view's layer already starts with.
    static void setGradientBackground(platform::UIView& view, std::vector<platform::UIColor> colors,
                                      platform::CGFloat cornerRadius);

    // True for the product web site's home address over HTTPS, with or without "www." and a
    // trailing "/".
    static bool isOwnWebAddress(std::string_view address);
};

} // namespace orvo
