#pragma once

#include "platform/foundation/Timer.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

class CustomButton;

// The end of the older sign-up. After an e-mail registration it explains the next step and offers
// sign-in or the home page; after a phone registration (the user is signed in) it shows only the
// icon and goes to the home tab by itself five seconds after it appears, unless it has gone.
class SuccessSignUpViewController : public platform::UIViewController {
public:
    static constexpr double kHomeDelay = 5.0;
    static constexpr double kPhoneIconTop = 200;

    SuccessSignUpViewController();
    ~SuccessSignUpViewController() override;

    bool isPhoneNumber = false;
    platform::WeakRef<platform::UILabel> descLabel;
    platform::WeakRef<CustomButton> signInButton;
    platform::WeakRef<CustomButton> homePageButton;
    // The success icon; its top is the layout's icon constraint.
    platform::WeakRef<platform::UIView> iconView;

    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void doClickSignIn();
    void doClickHomePage();

private:
    void cancelHomeStep();

    std::shared_ptr<platform::Timer> homeStep_;
};

} // namespace orvo
