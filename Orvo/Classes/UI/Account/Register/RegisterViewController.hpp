#pragma once

#include "Classes/UI/Account/Login/LoginView.hpp"
#include "Classes/UI/Account/Register/RegisterOutlets.hpp"
#include "platform/uikit/MDCTabBar.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class LoginPresenter;
class TabIndicator;

// The first step of the older sign-up: a phone number (62 form) or an e-mail address, and a
// password. Next checks the entry, asks whether the number or address is still free and then opens
// the interest step. A failed check shows nothing but the end of the loading overlay.
class RegisterViewController : public platform::UIViewController,
                               public LoginView,
                               public platform::UITextFieldDelegate,
                               public platform::MDCTabBarDelegate {
public:
    static constexpr const char* kPasswordError = "Enter your password with 8 characters or more";
    static constexpr const char* kPhoneStartError = "Please enter your phone number correctly";
    static constexpr const char* kPhoneLengthError = "Phone number must not exceed 15 numbers";

    RegisterViewController();

    // The interface file hands over the views once they are built.
    void connect(RegisterOutlets outlets) { outlets_ = outlets; }
    const RegisterOutlets& outlets() const { return outlets_; }
    // The phone / e-mail tabs, made when the view loads.
    platform::MDCTabBar* tabBar() const { return mdcTabBar_.get(); }
    // The way chosen: "PHONE" or "EMAIL".
    const std::string& registerType() const { return registerType_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    platform::UIStatusBarStyle preferredStatusBarStyle() const override {
        return platform::UIStatusBarStyle::lightContent;
    }

    void doClickNext();
    void doCLickSkip();
    void doClickLogin();
    void doClickTnc();
    void doClickPrivacy();
    void textFieldDidChanged(platform::UIControl* sender);

    // UITextFieldDelegate: the phone field takes only "0123456789+".
    bool textFieldShouldReturn(platform::UITextField& field) override;
    bool shouldChangeCharacters(platform::UITextField& field, platform::TextRange range,
                                const std::string& replacement) override;
    // MDCTabBarDelegate: tag 0 is the phone way, any other the e-mail way.
    void tabBarDidSelectItem(platform::MDCTabBar& bar, const platform::MDCTabBarItem& item) override;

    // LoginView: the address or number is free.
    void checkEmailPhoneSuccess() override;
    // BaseView
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string&) override {}
    void showSignInRequired() override {}

private:
    void buildTabBar();
    void showPasswordError();
    // The phone way's checks after the common ones; the number to check, or none.
    std::optional<std::string> checkedPhone();

    RegisterOutlets outlets_;
    std::shared_ptr<platform::MDCTabBar> mdcTabBar_;
    std::shared_ptr<TabIndicator> tabIndicator_;
    std::shared_ptr<LoginPresenter> presenter_;
    std::string registerType_ = "PHONE";
    // The entry last sent to the check, in the form the interest step gets.
    std::optional<std::string> phoneValue_;
    std::optional<std::string> emailValue_;
};

} // namespace orvo
