#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class DarkAlertDelegate : public virtual platform::Object {
public:
    virtual void didTapAction() = 0;
};

// A dark card with a logo, a title, a message and one red button, presented over the full
// screen. The presenter sets the texts, the logo and the delegate before showing it.
class DarkAlertViewController : public platform::UIViewController {
public:
    DarkAlertViewController();

    // Presents `alert` over the full screen of `presenter`, without animation.
    static void present(platform::UIViewController& presenter,
                        std::shared_ptr<DarkAlertViewController> alert);

    void viewDidLoad() override;
    // Dismisses the alert; once it is gone, tells the delegate.
    void actionTapped();

    platform::WeakRef<platform::UIView> backdrop;
    platform::WeakRef<platform::UIView> containerShadow;
    platform::WeakRef<platform::UIView> container;
    platform::WeakRef<platform::UILabel> titleLabel;
    platform::WeakRef<platform::UILabel> message;
    platform::WeakRef<platform::UIButton> actionButton;
    platform::WeakRef<platform::UIImageView> logoImageView;

    platform::WeakRef<DarkAlertDelegate> delegate;
    std::optional<std::string> titleText;
    std::optional<std::string> messageText;
    std::optional<std::string> textButton;
    platform::UIImagePtr logoImage;
};

} // namespace orvo
