#pragma once

#include "platform/uikit/UIAlertAction.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class UIAlertControllerStyle { actionSheet, alert };

// Where an action sheet points from when it shows as a popover.
struct UIPopoverPresentationController {
    UIView* sourceView = nullptr;
    CGRect sourceRect;
};

// An alert or action sheet. It shows as a card over a dim backdrop (the presenter stays on
// screen); each action is a button. Choosing an action dismisses the alert and, once it is gone,
// runs the action's handler; an alert answers only its first choice.
class UIAlertController : public UIViewController {
public:
    UIAlertController(std::optional<std::string> title, std::optional<std::string> message,
                      UIAlertControllerStyle style);
    static std::shared_ptr<UIAlertController>
    make(std::optional<std::string> title, std::optional<std::string> message,
         UIAlertControllerStyle style = UIAlertControllerStyle::alert) {
        return std::make_shared<UIAlertController>(std::move(title), std::move(message), style);
    }

    const std::optional<std::string>& message() const { return message_; }
    void setMessage(std::optional<std::string> message) { message_ = std::move(message); }
    UIAlertControllerStyle preferredStyle() const { return style_; }
    void addAction(UIAlertActionPtr action);
    const std::vector<UIAlertActionPtr>& actions() const { return actions_; }
    const UIAlertActionPtr& preferredAction() const { return preferredAction_; }
    void setPreferredAction(UIAlertActionPtr action) { preferredAction_ = std::move(action); }
    // Present for action sheets.
    UIPopoverPresentationController* popoverPresentationController();

    // A person chooses the enabled action with this title. False when there is none, or when the
    // alert is not on screen or has already been answered.
    bool tapAction(const std::string& title);

    void loadView() override;

private:
    void choose(const UIAlertActionPtr& action);

    std::optional<std::string> message_;
    UIAlertControllerStyle style_;
    std::vector<UIAlertActionPtr> actions_;
    UIAlertActionPtr preferredAction_;
    std::optional<UIPopoverPresentationController> popover_;
    bool answered_ = false;
};

} // namespace platform
