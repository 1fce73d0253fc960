#pragma once

#include "App/Base/BaseView.hpp"
#include "App/Base/BaseViewController.hpp"

#include <string>

namespace platform {
class UIButton;
} // namespace platform

namespace orvo {

// The account menu, tab 4 of the video pillar. As far as built: a signed-in user gets the
// "Edit Profile" entry, which pushes profile editing; everybody gets "Contact Us".
class MoreViewController : public BaseViewController, public BaseView {
public:
    MoreViewController();

    platform::WeakRef<platform::UIButton> btnEditProfile;
    platform::WeakRef<platform::UIButton> btnContactUs;

    void viewWillAppear(bool animated) override;
    void editProfileTapped();
    // The "Contact Us" entry: pushes the contact form.
    void contactUsTapped();

    void startLoading() override {}
    void finishLoading() override {}
    void showFailure(const std::string& message) override { (void)message; }
    void showSignInRequired() override {}
};

} // namespace orvo
