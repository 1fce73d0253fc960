#pragma once

#include "Classes/UI/Account/ForgotPassword/ForgotPasswordInputPasswordView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class CustomButton;
class CustomTextFieldPassword;
class ForgotPasswordInputPasswordPresenter;

// The last step of the older recovery by phone: the new password twice. Equal passwords of 8
// characters or more go out with the accepted code; the confirmation returns to the root.
class ForgotPasswordInputPasswordController : public platform::UIViewController,
                                              public ForgotPasswordInputPasswordView {
public:
    static constexpr const char* kMismatch = "Password not match";

    ForgotPasswordInputPasswordController();

    // The account and the accepted code, as the code step opened the screen with them.
    void open(std::optional<std::string> emailPhone, std::string otp);
    const std::optional<std::string>& emailPhone() const { return emailPhone_; }
    const std::optional<std::string>& otp() const { return otp_; }
    platform::WeakRef<CustomButton> btnResetPassword;
    platform::WeakRef<CustomTextFieldPassword> tvNewPassword;
    platform::WeakRef<platform::UILabel> lblErrorNewPassword;
    platform::WeakRef<CustomTextFieldPassword> tvRepeatPassword;
    platform::WeakRef<platform::UILabel> lblErrorRepeatPassword;
    std::shared_ptr<ForgotPasswordInputPasswordPresenter> presenter;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void doClickResetPassword();
    void doClickBack();

    // ForgotPasswordInputPasswordView
    void showSuccess(const std::string& message) override;
    // BaseView
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}

private:
    std::optional<std::string> emailPhone_;
    std::optional<std::string> otp_;
};

} // namespace orvo
