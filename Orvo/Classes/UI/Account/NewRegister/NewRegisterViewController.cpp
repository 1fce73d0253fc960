#include "Classes/UI/Account/NewRegister/NewRegisterViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Classes/CustomView/PhoneNumberTextField.hpp"
#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterNib.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterPresenter.hpp"
#include "Core/Network/Reachabilitys.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITabBarController.hpp"

namespace orvo {

NewRegisterViewController::NewRegisterViewController() : BaseViewController("NewRegisterViewController") {
    registerNewRegisterNib();
}

NewRegisterViewController::~NewRegisterViewController() {
    for (const auto& timer : {emailCheck_, phoneCheck_}) {
        if (timer) {
            timer->invalidate();
        }
    }
}

void NewRegisterViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupInputs();
}

void NewRegisterViewController::setupInputs() {
    if (auto* stack = stackPhone.get()) {
        stack->setHidden(true);
    }
    for (auto* label :
         {lbeErrorEmail.get(), lbErrorPhone.get(), lbErrorPassword.get(), lbErrorReType.get()}) {
        if (label) {
            label->setHidden(true);
        }
    }
    for (platform::UITextField* field : std::initializer_list<platform::UITextField*>{
             tfEmail.get(), tfPhoneNumber.get(), tfPassword.get(), tfRetypePassword.get()}) {
        if (field) {
            field->addTarget(this, &NewRegisterViewController::editingChanged, platform::editingChanged);
        }
    }
    if (auto* field = tfPhoneNumber.get()) {
        field->btnCode()->addTarget(this, &NewRegisterViewController::goToCodePage, platform::touchUpInside);
    }
    // The observations deliver the current (empty) texts first: one check of each a second later.
    scheduleCheck(true);
    scheduleCheck(false);
    updateButtonState();
}

void NewRegisterViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
    if (!Reachabilitys::isConnectedToNetwork()) {
        showAlertBanner("No internet connection!");
    }
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
    setupNavigationBar(*this, "Register", false, TypeAnalytic::other);
}

void NewRegisterViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
}

std::string NewRegisterViewController::typedPhoneName() const {
    const std::string number = tfPhoneNumber ? tfPhoneNumber->text() : "";
    return presenter ? presenter->phoneName(number) : number;
}

bool NewRegisterViewController::showsPhoneTab() const {
    return presenter && presenter->state().tab == "phone";
}

void NewRegisterViewController::scheduleCheck(bool email) {
    auto& pending = email ? emailCheck_ : phoneCheck_;
    if (pending) {
        pending->invalidate();
    }
    pending = platform::RunLoop::main().scheduleTimer(
        kCheckDelay, false,
        [self = platform::WeakRef<NewRegisterViewController>(this), email](platform::Timer&) {
            auto* screen = self.get();
            if (screen == nullptr) {
                return;
            }
            const std::string name =
                email ? (screen->tfEmail ? screen->tfEmail->text() : "") : screen->typedPhoneName();
            screen->askService(email, name);
        });
}

void NewRegisterViewController::askService(bool email, const std::string& name) {
    if (presenter) {
        presenter->checkName(email, name);
    }
}

void NewRegisterViewController::editingChanged(platform::UITextField* field) {
    if (field == nullptr) {
        return;
    }
    const bool isEmail = field == tfEmail.get();
    const bool isPhone = field == tfPhoneNumber.get();
    if ((isEmail || isPhone) && field->text() == " ") {
        field->setText("");
    } else if (isEmail) {
        if (AccountInput::isEmail(field->text())) {
            lbeErrorEmail->setHidden(true);
        } else {
            lbeErrorEmail->setText("please try again, email is incorrect");
            lbeErrorEmail->setHidden(false);
            isEmailError = true;
        }
    } else if (isPhone) {
        if (AccountInput::isPhoneNumber(field->text())) {
            lbErrorPhone->setHidden(true);
        } else {
            lbErrorPhone->setText("please try again, phone number is incorrect");
            lbErrorPhone->setHidden(false);
            isPhoneError = true;
        }
    } else if (field == tfPassword.get()) {
        isPassError = field->text().size() <= 7;
        lbErrorPassword->setText("password must atleast be 8 character");
        lbErrorPassword->setHidden(!isPassError);
        // A retype that matched the old password may not match the new one.
        if (tfRetypePassword && !tfRetypePassword->text().empty()) {
            checkRetype();
        }
    } else if (field == tfRetypePassword.get()) {
        checkRetype();
    }
    if (isEmail || isPhone) {
        // The name on screen is unchecked until the service answers for it.
        (isEmail ? isEmailError : isPhoneError) = true;
        scheduleCheck(isEmail);
    }
    updateButtonState();
}

void NewRegisterViewController::checkRetype() {
    const std::string first = tfPassword ? tfPassword->text() : "";
    const std::string again = tfRetypePassword ? tfRetypePassword->text() : "";
    isConfError = first != again;
    lbErrorReType->setText("password must match");
    lbErrorReType->setHidden(!isConfError);
}

void NewRegisterViewController::selectTab(int tag) {
    const bool phone = tag != 0;
    if (auto* stack = stackPhone.get()) {
        stack->setHidden(!phone);
    }
    if (auto* stack = stackEmail.get()) {
        stack->setHidden(phone);
    }
    if (phone && tfPhoneNumber) {
        tfPhoneNumber->becomeFirstResponder();
    } else if (!phone && tfEmail) {
        tfEmail->becomeFirstResponder();
    }
    if (presenter) {
        presenter->selectTab(phone);
    }
    for (auto* tab : {tabEmail.get(), tabPhone.get()}) {
        if (tab) {
            const bool selected = (tab == tabPhone.get()) == phone;
            tab->setTitleColor(selected ? platform::UIColor::white() : platform::UIColor::lightGray());
        }
    }
    updateButtonState();
}

void NewRegisterViewController::emailTabTapped() {
    selectTab(0);
}

void NewRegisterViewController::phoneTabTapped() {
    selectTab(1);
}

void NewRegisterViewController::updateButtonState() {
    const bool nameError = showsPhoneTab() ? isPhoneError : isEmailError;
    const bool enabled = !nameError && !isPassError && !isConfError;
    if (auto* button = btnRegister.get()) {
        button->setEnabled(enabled);
        button->setAlpha(enabled ? 1.0 : 0.5);
    }
}

void NewRegisterViewController::checkFinished() {
    platform::RunLoop::main().async([] {});
}

void NewRegisterViewController::showCheckResult(bool email, const NewRegisterEntity& entity) {
    const bool free = entity.status && entity.status->code == 0;
    (email ? isEmailError : isPhoneError) = !free;
    if (auto* label = email ? lbeErrorEmail.get() : lbErrorPhone.get()) {
        label->setText(entity.status ? entity.status->messageServer : "");
        label->setHidden(free);
    }
    updateButtonState();
}

void NewRegisterViewController::didSelectCode(const std::string& code, const std::string& newPhoneCode) {
    if (auto* field = tfPhoneNumber.get()) {
        field->phoneCode()->setText(code);
    }
    if (presenter) {
        presenter->selectPhoneCode(newPhoneCode);
    }
    const std::string number = tfPhoneNumber ? tfPhoneNumber->text() : "";
    askService(false, newPhoneCode + AccountInput::droppingLeadingZero(number));
}

void NewRegisterViewController::buttonRegister() {
    if (!presenter) {
        return;
    }
    presenter->goToRegisterForm(tfEmail ? tfEmail->text() : "", tfPhoneNumber ? tfPhoneNumber->text() : "",
                                tfRetypePassword ? tfRetypePassword->text() : "");
}

void NewRegisterViewController::goToCodePage() {
    if (presenter) {
        presenter->goToCountryCode(this);
    }
}

} // namespace orvo
