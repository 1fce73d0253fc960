#include "Classes/UI/Account/Register/RegisterViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "App/Routing/RouteSteps.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/Interest/InterestViewController.hpp"
#include "Classes/UI/Account/LegacyFieldBorder.hpp"
#include "Classes/UI/Account/LegacyScreenLook.hpp"
#include "Classes/UI/Account/Login/LoginPresenter.hpp"
#include "Classes/UI/Account/Login/LoginViewController.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "Classes/UI/Account/Register/RegisterNib.hpp"
#include "Extension/ColorController.hpp"
#include "Extension/TabIndicator.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/foundation/Characters.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <cstdio>

namespace orvo {

RegisterViewController::RegisterViewController() : platform::UIViewController("RegisterViewController") {
    registerLegacyRegisterNib();
}

void RegisterViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    buildTabBar();
    for (platform::UITextField* field : {static_cast<platform::UITextField*>(tvEmail.get()),
                                         static_cast<platform::UITextField*>(tvPassword.get()),
                                         static_cast<platform::UITextField*>(tvPhone.get())}) {
        if (field != nullptr) {
            field->setDelegate(this);
        }
    }
    if (auto* email = viewEmail.get()) {
        email->setHidden(true);
    }
    if (auto* phone = tvPhone.get()) {
        phone->setTextColor(platform::UIColor::white());
    }
    presenter = std::make_shared<LoginPresenter>(this);
}

void RegisterViewController::buildTabBar() {
    auto* host = viewTab.get();
    if (host == nullptr) {
        return;
    }
    mdcTabBar = std::make_shared<platform::MDCTabBar>(host->bounds());
    mdcTabBar->setItems({{"Phone Number", 0}, {"Email", 1}});
    mdcTabBar->setSelectedItem(0, false);
    tabIndicator_ = std::make_shared<TabIndicator>();
    mdcTabBar->selectionIndicatorTemplate = tabIndicator_;
    mdcTabBar->setBackgroundColor(platform::UIColor::clear());
    mdcTabBar->setSelectionIndicatorColor(ColorController::hexStringToUIColor("fa262f"));
    mdcTabBar->delegate = std::dynamic_pointer_cast<RegisterViewController>(shared_from_this());
    mdcTabBar->setAccessibilityIdentifier("register.tabs");
    host->addSubview(mdcTabBar);
    auto divider = std::make_shared<platform::UIView>(
        platform::CGRect{0, host->bounds().size.height - 1, host->bounds().size.width, 1});
    divider->setBackgroundColor(ColorController::hexStringToUIColor("5f5f5f"));
    host->addSubview(divider);
}

void RegisterViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    LegacyScreenLook::showStatusBarBackdrop();
    setupNavigationBar(*this, "Sign Up", false, TypeAnalytic::other);
    std::printf("set sign up\n");
}

void RegisterViewController::tabBarDidSelectItem(platform::MDCTabBar&, const platform::MDCTabBarItem& item) {
    const bool phone = item.tag == 0;
    registerType = phone ? "PHONE" : "EMAIL";
    if (auto* view = viewPhone.get()) {
        view->setHidden(!phone);
    }
    if (auto* view = viewEmail.get()) {
        view->setHidden(phone);
    }
    for (platform::UILabel* label : {lblErrorEmail.get(), lblErrorPhone.get(), lblErrorPassword.get()}) {
        if (label != nullptr) {
            label->setHidden(true);
        }
    }
}

void RegisterViewController::showPasswordError() {
    if (auto* label = lblErrorPassword.get()) {
        label->setText(kPasswordError);
        label->setHidden(false);
    }
    if (auto* field = tvPassword.get()) {
        LegacyFieldBorder::paint(*field, true);
    }
}

void RegisterViewController::doClickNext() {
    const std::string password = tvPassword ? tvPassword->text() : std::string();
    bool invalid = false;
    if (AccountInput::isEmptyTrimmed(password)) {
        showPasswordError();
        invalid = true;
    }
    if (platform::characterCount(password) < 8) {
        showPasswordError();
        invalid = true;
    }
    const bool phoneWay = registerType == "PHONE";
    auto* field = phoneWay ? tvPhone.get() : tvEmail.get();
    auto* error = phoneWay ? lblErrorPhone.get() : lblErrorEmail.get();
    const std::string entry = field ? field->text() : std::string();
    auto showEntryError = [field, error] {
        if (error != nullptr) {
            error->setHidden(false);
        }
        if (field != nullptr) {
            LegacyFieldBorder::paint(*field, true);
        }
    };
    if (AccountInput::isEmptyTrimmed(entry)) {
        showEntryError();
        if (phoneWay) {
            return;
        }
        invalid = true;
    }
    if (!phoneWay && !AccountInput::isEmail(entry)) {
        showEntryError();
        return;
    }
    if (invalid) {
        return;
    }
    if (!phoneWay) {
        emailValue = entry;
        presenter->checkEmailPhone(entry);
        return;
    }
    if (auto number = checkedPhone()) {
        presenter->checkEmailPhone(*number);
    }
}

std::optional<std::string> RegisterViewController::checkedPhone() {
    const std::string number = tvPhone ? tvPhone->text() : std::string();
    phoneValue = number;
    auto* error = lblErrorPhone.get();
    auto refuse = [error](const char* text) {
        if (error != nullptr) {
            error->setText(text);
            error->setHidden(false);
        }
    };
    if (error != nullptr) {
        error->setHidden(true);
    }
    if (!number.starts_with("0") && !number.starts_with("62") && !number.starts_with("+62")) {
        refuse(kPhoneStartError);
        return std::nullopt;
    }
    if (platform::characterCount(number) >= 16) {
        refuse(kPhoneLengthError);
        return std::nullopt;
    }
    phoneValue = AccountInput::legacyInternationalForm(number);
    return phoneValue;
}

void RegisterViewController::checkEmailPhoneSuccess() {
    const std::string value = (registerType == "PHONE" ? phoneValue : emailValue).value_or("");
    auto next =
        InterestViewController::create(value, tvPassword ? tvPassword->text() : std::string(), registerType);
    if (auto* navigation = navigationController()) {
        navigation->pushViewController(next, true);
    }
}

void RegisterViewController::doCLickSkip() {
    if (auto* navigation = navigationController()) {
        navigation->popToRootViewController(true);
    }
}

void RegisterViewController::doClickLogin() {
    if (auto* navigation = navigationController()) {
        navigation->pushViewController(std::make_shared<LoginViewController>(), true);
    }
}

void RegisterViewController::doClickTnc() {
    pushAccountWebPage(this, "Terms & Conditions", LoginNewViewController::termsAddress());
}

void RegisterViewController::doClickPrivacy() {
    pushAccountWebPage(this, "Privacy Policy", LoginNewViewController::privacyAddress());
}

void RegisterViewController::textFieldDidChanged(platform::UIControl* sender) {
    if (sender == nullptr) {
        return;
    }
    if (sender == static_cast<platform::UIControl*>(tvEmail.get())) {
        LegacyFieldBorder::clearOnEdit(tvEmail.get(), lblErrorEmail.get());
    } else if (sender == static_cast<platform::UIControl*>(tvPhone.get())) {
        LegacyFieldBorder::clearOnEdit(tvPhone.get(), lblErrorPhone.get());
    } else if (sender == static_cast<platform::UIControl*>(tvPassword.get())) {
        LegacyFieldBorder::clearOnEdit(tvPassword.get(), lblErrorPassword.get());
    }
}

bool RegisterViewController::textFieldShouldReturn(platform::UITextField& field) {
    field.resignFirstResponder();
    return true;
}

bool RegisterViewController::shouldChangeCharacters(platform::UITextField& field, platform::TextRange,
                                                    const std::string& replacement) {
    if (&field != static_cast<platform::UITextField*>(tvPhone.get())) {
        return true;
    }
    return replacement.find_first_not_of("0123456789+") == std::string::npos;
}

void RegisterViewController::startLoading() {
    showLoading(*this, true);
}

void RegisterViewController::finishLoading() {
    showLoading(*this, false);
}

} // namespace orvo
