#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/CountryCode/DidSelectCodeDelegate.hpp"
#include "Classes/UI/Account/LoginNew/CallBackLoginNewDelegate.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewProtocols.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UITextView.hpp"

#include <memory>
#include <string>
#include <utility>

namespace platform {
class UIButton;
class UILabel;
} // namespace platform

namespace orvo {

class CustomButton;
class CustomTextField;
class CustomTextFieldPassword;
class LoginNewPresenter;

// The sign-in screen: an e-mail address or a phone number (recognised while typing, the dialling
// code put in front) and a password; links to registration, password recovery and the terms.
class LoginNewViewController : public BaseViewController,
                               public LoginNewViewProtocol,
                               public DidSelectCodeDelegate,
                               public platform::UITextFieldDelegate,
                               public platform::UITextViewDelegate {
public:
    LoginNewViewController();

    // The presenter its module's assembly attached.
    const std::shared_ptr<LoginNewPresenter>& presenter() const { return presenter_; }
    void attach(std::shared_ptr<LoginNewPresenter> presenter, ModuleKey) {
        presenter_ = std::move(presenter);
    }
    platform::WeakRef<CallBackLoginNewDelegate> delegate;

    platform::WeakRef<CustomTextField> tfEmailPhone;
    platform::WeakRef<CustomTextFieldPassword> tfPassword;
    platform::WeakRef<platform::UITextView> tfAgreement;
    platform::WeakRef<platform::UILabel> lblErrorPassword;
    platform::WeakRef<platform::UILabel> lblErrorEmailPhone;
    platform::WeakRef<platform::UILabel> tfRegister;
    platform::WeakRef<CustomButton> loginButton;
    platform::WeakRef<platform::UIButton> forgotPasswordButton;

    // The link targets of the agreement text.
    static std::string termsAddress();
    static std::string privacyAddress();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Actions.
    void btnLogin();
    void btnForgotPassword();
    void navigateToRegister();
    void registerTapped(platform::UIGestureRecognizer& recognizer);
    void goToCodePage();
    void editingChanged(platform::UITextField* field);
    // A link of the agreement text: the terms or the privacy page; the text view does not open it.
    bool shouldInteractWithURL(platform::UITextView& view, const std::string& address,
                               platform::TextRange range) override;
    bool textFieldShouldBeginEditing(platform::UITextField& field) override;

    // Schedules, 0.1 s later, the decision whether the field holds a phone number.
    void scheduleInputTypeCheck();

    void didSelectCode(const std::string& code, const std::string& phoneCode) override;

    void setLoading(bool show) override;
    void loginDidSucceed() override;
    void profileDidLoad() override;
    void showLoginError(std::int64_t code, const std::string& message) override;

private:
    void checkInputType();
    void setupView();
    void showError(platform::UILabel* label, const std::string& message);
    std::shared_ptr<LoginNewPresenter> presenter_;
};

} // namespace orvo
