#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace orvo {

// The look both chat overlays share: on a dark ground, a centred block of a title, a description
// and two buttons, one under the other. The subviews are made on first use and kept.
class LiveChatOverlayView : public platform::UIView {
public:
    const std::shared_ptr<platform::UIView>& wrapperView();
    const std::shared_ptr<platform::UILabel>& titleLabel();
    const std::shared_ptr<platform::UILabel>& descriptionLabel();
    const std::shared_ptr<platform::UIButton>& loginButton();
    const std::shared_ptr<platform::UIButton>& registerButton();

    void layoutSubviews() override;

protected:
    LiveChatOverlayView();
    // Adds the subviews and ties them together; each subclass then gives texts and widths.
    void buildOverlay();
    // The block's width and the description's height (the title and buttons have theirs).
    void fixTextWidth(double width, double descriptionHeight);
    static void styleFilledButton(platform::UIButton& button, const char* title, const char* hexColour);

private:
    std::shared_ptr<platform::UIView> wrapperView_;
    std::shared_ptr<platform::UILabel> titleLabel_;
    std::shared_ptr<platform::UILabel> descriptionLabel_;
    std::shared_ptr<platform::UIButton> loginButton_;
    std::shared_ptr<platform::UIButton> registerButton_;
    double blockWidth_ = 250;
    double descriptionHeight_ = 36;
};

// Shown over the chat to a signed-out user: "Please Login", with Login and Register.
class LiveChatLoginView : public LiveChatOverlayView {
public:
    LiveChatLoginView();
};

// Shown to a signed-in user who has not accepted the chat's terms: "Reminder", Understand and Skip.
class LiveChatTncView : public LiveChatOverlayView {
public:
    LiveChatTncView();

    // The description's HTML: the terms sentence with its red, italic link text.
    static std::string termsHTML();
};

} // namespace orvo
