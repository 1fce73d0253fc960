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
    if (auto* stack = outlets_.stackPhone.get()) {
        stack->setHidden(true);
    }
    for (auto* label : {outlets_.lbeErrorEmail.get(), outlets_.lbErrorPhone.get(),
                        outlets_.lbErrorPassword.get(), outlets_.lbErrorReType.get()}) {
        if (label) {
            label->setHidden(true);
        }
    }
    for (platform::UITextField* field : std::initializer_list<platform::UITextField*>{
             outlets_.tfEmail.get(), outlets_.tfPhoneNumber.get(), outlets_.tfPassword.get(),
             outlets_.tfRetypePassword.get()}) {
        if (field) {
            field->addTarget(this, &NewRegisterViewController::editingChanged, platform::editingChanged);
        }
    }
    if (auto* field = outlets_.tfPhoneNumber.get()) {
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
    const std::string number = outlets_.tfPhoneNumber ? outlets_.tfPhoneNumber->text() : "";
    return presenter_ ? presenter_->phoneName(number) : number;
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
            const std::string name = email
                                         ? (screen->outlets_.tfEmail ? screen->outlets_.tfEmail->text() : "")
                                         : screen->typedPhoneName();
            screen->askService(email, name);
        });
}

void NewRegisterViewController::askService(bool email, const std::string& name) {
    if (presenter_) {
        presenter_->checkName(email, name);
    }
}

void NewRegisterViewController::editingChanged(platform::UITextField* field) {
    if (field == nullptr || !presenter_) {
        return;
    }
    const bool isEmail = field == outlets_.tfEmail.get();
    const bool isPhone = field == outlets_.tfPhoneNumber.get();
    const std::string retype = outlets_.tfRetypePassword ? outlets_.tfRetypePassword->text() : "";
    if ((isEmail || isPhone) && field->text() == " ") {
        field->setText("");
    } else if (isEmail || isPhone) {
        auto* label = isEmail ? outlets_.lbeErrorEmail.get() : outlets_.lbErrorPhone.get();
        if (const auto error = NewRegisterPresenter::nameFormatError(isEmail, field->text())) {
            label->setText(*error);
            label->setHidden(false);
        } else {
            label->setHidden(true);
        }
    } else if (field == outlets_.tfPassword.get()) {
        const bool retypeChecked = presenter_->passwordEdited(field->text(), retype);
        outlets_.lbErrorPassword->setText("password must atleast be 8 character");
        outlets_.lbErrorPassword->setHidden(!presenter_->state().passwordError);
        if (retypeChecked) {
            drawRetypeError();
        }
    } else if (field == outlets_.tfRetypePassword.get()) {
        presenter_->retypeEdited(outlets_.tfPassword ? outlets_.tfPassword->text() : "", retype);
        drawRetypeError();
    }
    if (isEmail || isPhone) {
        presenter_->nameEdited(isEmail);
        scheduleCheck(isEmail);
    }
    updateButtonState();
}

void NewRegisterViewController::drawRetypeError() {
    outlets_.lbErrorReType->setText("password must match");
    outlets_.lbErrorReType->setHidden(!presenter_->state().retypeError);
}

void NewRegisterViewController::selectTab(int tag) {
    const bool phone = tag != 0;
    if (auto* stack = outlets_.stackPhone.get()) {
        stack->setHidden(!phone);
    }
    if (auto* stack = outlets_.stackEmail.get()) {
        stack->setHidden(phone);
    }
    if (phone && outlets_.tfPhoneNumber) {
        outlets_.tfPhoneNumber->becomeFirstResponder();
    } else if (!phone && outlets_.tfEmail) {
        outlets_.tfEmail->becomeFirstResponder();
    }
    if (presenter_) {
        presenter_->selectTab(phone);
    }
    for (auto* tab : {outlets_.tabEmail.get(), outlets_.tabPhone.get()}) {
        if (tab) {
            const bool selected = (tab == outlets_.tabPhone.get()) == phone;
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
    const bool enabled = presenter_ && presenter_->state().registerEnabled();
    if (auto* button = outlets_.btnRegister.get()) {
        button->setEnabled(enabled);
        button->setAlpha(enabled ? 1.0 : 0.5);
    }
}

void NewRegisterViewController::checkFinished() {
    platform::RunLoop::main().async([] {});
}

void NewRegisterViewController::showCheckResult(bool email, const NewRegisterEntity& entity) {
    const bool free = entity.status && entity.status->code == 0;
    if (auto* label = email ? outlets_.lbeErrorEmail.get() : outlets_.lbErrorPhone.get()) {
        label->setText(entity.status ? entity.status->messageServer : "");
        label->setHidden(free);
    }
    updateButtonState();
}

void NewRegisterViewController::didSelectCode(const std::string& code, const std::string& newPhoneCode) {
    if (auto* field = outlets_.tfPhoneNumber.get()) {
        field->phoneCode()->setText(code);
    }
    if (presenter_) {
        presenter_->selectPhoneCode(newPhoneCode);
    }
    const std::string number = outlets_.tfPhoneNumber ? outlets_.tfPhoneNumber->text() : "";
    askService(false, newPhoneCode + AccountInput::droppingLeadingZero(number));
}

void NewRegisterViewController::buttonRegister() {
    if (!presenter_) {
        return;
    }
    presenter_->goToRegisterForm(outlets_.tfEmail ? outlets_.tfEmail->text() : "",
                                 outlets_.tfPhoneNumber ? outlets_.tfPhoneNumber->text() : "",
                                 outlets_.tfRetypePassword ? outlets_.tfRetypePassword->text() : "");
}

void NewRegisterViewController::goToCodePage() {
    if (presenter_) {
        presenter_->goToCountryCode(this);
    }
}

} // namespace orvo
