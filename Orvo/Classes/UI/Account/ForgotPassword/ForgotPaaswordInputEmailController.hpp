#pragma once

#include "Classes/UI/Account/ForgotPassword/ForgotPasswordStep1View.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <string>

namespace orvo {

class CustomButton;
class CustomTextField;
class ForgotPasswordInputEmailControllerPresenter;

// The entry of the older password recovery: an e-mail address gets a recovery e-mail; a phone
// number goes on to the recovery code screen in the 62 form.
class ForgotPaaswordInputEmailController : public platform::UIViewController,
                                           public ForgotPasswordStep1View,
                                           public platform::UITextFieldDelegate {
public:
    ForgotPaaswordInputEmailController();

    platform::WeakRef<CustomTextField> tvEmail;
    platform::WeakRef<platform::UILabel> lblErrorEmail;
    platform::WeakRef<CustomButton> btnNext;
    std::shared_ptr<ForgotPasswordInputEmailControllerPresenter> presenter;
    std::string forgotType;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    platform::UIStatusBarStyle preferredStatusBarStyle() const override {
        return platform::UIStatusBarStyle::lightContent;
    }

    void doClickNext();
    void doClickBack();
    void textFieldDidChanged(platform::UIControl* sender);

    // ForgotPasswordStep1View
    void showSuccess() override;
    // BaseView
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}

private:
    void showEmailError();
};

} // namespace orvo
