#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <string>

namespace orvo {

// What a modal screen does when its sign-in prompt is answered.
class CustomDialogViewControllerDelegate : public virtual platform::Object {
public:
    virtual void didClickSignIn() {}
    virtual void didClickSignUp() {}
};

// The sign-in prompt: "Please Log In" and the caller's text over a dimmed screen, with buttons
// to sign in, to sign up and to close. It lives as a child of the screen that shows it
// (see present) and removes itself when it closes.
class CustomDialogViewController : public platform::UIViewController {
public:
    CustomDialogViewController();

    // Shows the prompt over `presenter`: the presenter's bounds, black at alpha 0.6, faded in. A
    // prompt the presenter shows already and that is not closing is returned instead of a second.
    static std::shared_ptr<CustomDialogViewController> present(platform::UIViewController& presenter,
                                                               std::string message);

    void viewDidLoad() override;
    // The prompt's text: "Please " and a bold "Log In", then popUpMessage.
    void setupMessage();

    void doClickSignIn();
    void doClickSignUp();
    void doClickClose();

    // Outlets (set by the interface file).
    platform::WeakRef<platform::UILabel> popUpLbl;
    platform::WeakRef<platform::UIButton> signInButton;
    platform::WeakRef<platform::UIButton> signUpButton;
    platform::WeakRef<platform::UIButton> closeButton;

    std::string popUpMessage;
    // False: the prompt pushes the sign-in and registration screens itself. True: it hands both
    // to the delegate (for screens shown modally, without a navigation stack).
    bool isFromModal = false;
    platform::WeakRef<CustomDialogViewControllerDelegate> delegate;

private:
    void close();

    bool closing_ = false;
};

} // namespace orvo
