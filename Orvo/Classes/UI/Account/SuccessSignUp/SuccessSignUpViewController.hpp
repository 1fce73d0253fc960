#pragma once

#include "Classes/UI/Account/SuccessSignUp/SuccessSignUpInput.hpp"
#include "Classes/UI/Account/SuccessSignUp/SuccessSignUpOutlets.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

// The end of the older sign-up. After an e-mail registration it explains the next step and offers
// sign-in or the home page; after a phone registration (the user is signed in) it shows only the
// icon and goes to the home tab by itself five seconds after it appears, unless it has gone.
class SuccessSignUpViewController : public platform::UIViewController {
public:
    static constexpr double kHomeDelay = 5.0;
    static constexpr double kPhoneIconTop = 200;

    SuccessSignUpViewController();
    ~SuccessSignUpViewController() override;

    // How the account signed up; called by the screen that pushes this one.
    void open(SuccessSignUpInput input) { opened_ = input; }
    const SuccessSignUpInput& opened() const { return opened_; }

    // The interface file hands over the views once they are built.
    void connect(SuccessSignUpOutlets outlets) { outlets_ = outlets; }
    const SuccessSignUpOutlets& outlets() const { return outlets_; }

    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void doClickSignIn();
    void doClickHomePage();

private:
    void cancelHomeStep();

    SuccessSignUpInput opened_;
    SuccessSignUpOutlets outlets_;
    std::shared_ptr<platform::Timer> homeStep_;
};

} // namespace orvo
