#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordProtocols.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <string>
#include <utility>

namespace platform {
class UILabel;
} // namespace platform

namespace orvo {

class CustomButton;
class CustomTextFieldPassword;
class ChangePasswordPresenter;

// Change password: the current password is checked with the service first, then the new one
// locally; then the one-time-code step with "change-password" (the stored phone number, else the
// e-mail address).
class ChangePasswordViewController : public platform::UIViewController, public ChangePasswordViewProtocol {
public:
    ChangePasswordViewController();

    // The presenter its module's assembly attached.
    const std::shared_ptr<ChangePasswordPresenter>& presenter() const { return presenter_; }
    void attach(std::shared_ptr<ChangePasswordPresenter> presenter, ModuleKey) {
        presenter_ = std::move(presenter);
    }
    platform::WeakRef<CustomTextFieldPassword> tfCurrentPassword;
    platform::WeakRef<CustomTextFieldPassword> tfNewPassword;
    platform::WeakRef<CustomTextFieldPassword> tfRetypePassword;
    platform::WeakRef<CustomButton> btnChangePassword;
    platform::WeakRef<platform::UILabel> lblErrorFirst;
    platform::WeakRef<platform::UILabel> lblErrorSecond;
    platform::WeakRef<platform::UILabel> lblErrorThird;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Actions.
    void btnChangePasswordTapped();
    void editingChange(platform::UITextField* field);

    // What the presenter shows. The overlay changes on the next turn of the main queue.
    void showLoadingView(bool show) override;
    // The new password and its retype are checked here, then the code step opens.
    void currentPasswordAccepted() override;
    void showError(const std::string& message) override;

private:
    void hideErrors();
    std::shared_ptr<ChangePasswordPresenter> presenter_;
};

} // namespace orvo
