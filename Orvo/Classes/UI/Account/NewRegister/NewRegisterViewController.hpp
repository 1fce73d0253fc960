#pragma once

#include "Classes/UI/Account/CountryCode/DidSelectCodeDelegate.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterProtocols.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/foundation/Timer.hpp"

#include <memory>
#include <string>

namespace platform {
class UIButton;
class UILabel;
class UITextField;
class UIView;
} // namespace platform

namespace orvo {

class CustomButton;
class CustomTextField;
class CustomTextFieldPassword;
class NewRegisterPresenter;
class PhoneNumberTextField;

// The first step of sign-up: an e-mail address or a phone number (two tabs) and a password typed
// twice. Each field is checked while typing, the name also against the service one second after
// typing stops; the register button opens the registration form once every check has passed.
class NewRegisterViewController : public BaseViewController,
                                  public NewRegisterViewProtocol,
                                  public DidSelectCodeDelegate {
public:
    static constexpr double kCheckDelay = 1.0;

    NewRegisterViewController();
    ~NewRegisterViewController() override;

    std::shared_ptr<NewRegisterPresenter> presenter;
    platform::WeakRef<platform::UIView> stackEmail;
    platform::WeakRef<platform::UIView> stackPhone;
    platform::WeakRef<platform::UIView> viewTab;
    platform::WeakRef<platform::UIButton> tabEmail;
    platform::WeakRef<platform::UIButton> tabPhone;
    platform::WeakRef<PhoneNumberTextField> tfPhoneNumber;
    platform::WeakRef<CustomTextField> tfEmail;
    platform::WeakRef<CustomTextFieldPassword> tfPassword;
    platform::WeakRef<CustomTextFieldPassword> tfRetypePassword;
    platform::WeakRef<platform::UILabel> lbeErrorEmail;
    platform::WeakRef<platform::UILabel> lbErrorPhone;
    platform::WeakRef<platform::UILabel> lbErrorPassword;
    platform::WeakRef<platform::UILabel> lbErrorReType;
    platform::WeakRef<CustomButton> btnRegister;

    // What the fields show: a name not free or not checked yet, a short password, a retype that
    // does not match. The button follows them.
    bool isEmailError = true;
    bool isPhoneError = true;
    bool isPassError = true;
    bool isConfError = true;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Actions.
    void buttonRegister();
    void goToCodePage();
    void editingChanged(platform::UITextField* field);
    // The tab with `tag` (0 e-mail, 1 phone) is chosen.
    void selectTab(int tag);
    void emailTabTapped();
    void phoneTabTapped();

    void checkFinished() override;
    void showCheckResult(bool email, const NewRegisterEntity& entity) override;
    void didSelectCode(const std::string& code, const std::string& phoneCode) override;

private:
    void setupInputs();
    void updateButtonState();
    void checkRetype();
    void scheduleCheck(bool email);
    void askService(bool email, const std::string& name);
    std::string typedPhoneName() const;
    bool showsPhoneTab() const;

    std::shared_ptr<platform::Timer> emailCheck_;
    std::shared_ptr<platform::Timer> phoneCheck_;
};

} // namespace orvo
