#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <string>

namespace orvo {

// The card the upload pop-ups share: a title over a red action button and a grey close button, on a
// dimmed full-window backdrop (the returned view, identified by `identifier`; the buttons are
// "<identifier>.action" and "<identifier>.close").
struct PopupCard {
    std::shared_ptr<platform::UIView> backdrop;
    std::shared_ptr<platform::UIButton> actionButton;
    std::shared_ptr<platform::UIButton> closeButton;

    static PopupCard make(const std::string& identifier, const std::string& title, const std::string& action,
                          const std::string& close);
};

// Lays `backdrop` over the key window on the next turn of the main queue and fades it in with a
// 0.5 s spring; without a key window nothing shows.
void showPopupCard(const std::shared_ptr<platform::UIView>& backdrop);

} // namespace orvo
