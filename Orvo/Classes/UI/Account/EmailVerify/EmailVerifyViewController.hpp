#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/CountryCode/DidSelectCodeDelegate.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyProtocols.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/uikit/UITextField.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace platform {
class UILabel;
} // namespace platform

namespace orvo {

class CustomButton;
class CustomTextField;
class EmailVerifyPresenter;

// The password-recovery entry: the account's e-mail address or phone number (a phone number gets
// the dialling code in front); only an account the service knows (code 2) opens the one-time-code
// step with "forget-password".
class EmailVerifyViewController : public BaseViewController,
                                  public EmailVerifyViewProtocol,
                                  public DidSelectCodeDelegate,
                                  public platform::UITextFieldDelegate {
public:
    EmailVerifyViewController();

    // The presenter its module's assembly attached.
    const std::shared_ptr<EmailVerifyPresenter>& presenter() const { return presenter_; }
    void attach(std::shared_ptr<EmailVerifyPresenter> presenter, ModuleKey) {
        presenter_ = std::move(presenter);
    }
    platform::WeakRef<CustomTextField> tfEmailVerify;
    platform::WeakRef<CustomButton> btnEmailVerify;
    platform::WeakRef<platform::UILabel> emailPhoneError;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Actions.
    void btnEmailVerifyTapped();
    void editingChanged();
    void goToCodePage();
    bool textFieldShouldBeginEditing(platform::UITextField& field) override;
    void didSelectCode(const std::string& code, const std::string& newPhoneCode) override;

    // What the presenter shows. The overlay changes on the next turn of the main queue.
    void showLoadingView(bool show) override;
    void showError(const std::string& message) override;
    void showUnknownAccount(const std::optional<std::string>& text) override;

    // 0.1 s later: phone mode (the dialling-code area) when the text has more than 2 characters
    // and no letter.
    void refreshCodeArea();

private:
    void showErrorLine(const std::string& text);
    std::shared_ptr<EmailVerifyPresenter> presenter_;
};

} // namespace orvo
