/*
 * Runs the sign-up step from typing to the push of the interest screen. The selected tab sets
 * registerType_, and that string decides which field, error label and stored value are used. Next
 * validates the password and the entry, stores the entry and passes it to the presenter; the
 * answer comes back through checkEmailPhoneSuccess, which takes the stored value because the call
 * brings none. The views are weak outlets that may be null, so they are tested before use.
 */
#include "Classes/UI/Account/Register/RegisterViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "App/Routing/RouteSteps.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/Interest/InterestViewController.hpp"
#include "Classes/UI/Account/LegacyFieldBorder.hpp"
#include "Classes/UI/Account/Login/LoginPresenter.hpp"
#include "Classes/UI/Account/Login/LoginViewController.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "Classes/UI/Account/Register/RegisterNib.hpp"
#include "Extension/ColorController.hpp"
#include "Extension/TabIndicator.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/StatusBarBackdrop.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/foundation/Characters.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <cstdio>

namespace orvo {

RegisterViewController::RegisterViewController() : platform::UIViewController("RegisterViewController") {
    // The base gets the interface file's name before this body registers it, so the views may be
    // loaded only after construction.
    registerLegacyRegisterNib();
}

void RegisterViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    buildTabBar();
    for (platform::UITextField* field : {static_cast<platform::UITextField*>(outlets_.tvEmail.get()),
                                         static_cast<platform::UITextField*>(outlets_.tvPassword.get()),
                                         static_cast<platform::UITextField*>(outlets_.tvPhone.get())}) {
        if (field != nullptr) {
            field->setDelegate(this);
        }
    }
    // Both boxes lie in the same place; the e-mail one is hidden to match registerType_, which
    // starts as "PHONE".
    if (auto* email = outlets_.viewEmail.get()) {
        email->setHidden(true);
    }
    if (auto* phone = outlets_.tvPhone.get()) {
        phone->setTextColor(platform::UIColor::white());
    }
    // doClickNext calls the presenter without a null test, so it has to exist before a tap can
    // arrive.
    presenter_ = std::make_shared<LoginPresenter>(this);
}

void RegisterViewController::buildTabBar() {
    auto* host = outlets_.viewTab.get();
    if (host == nullptr) {
        return;
    }
    mdcTabBar_ = std::make_shared<platform::MDCTabBar>(host->bounds());
    mdcTabBar_->setItems({{"Phone Number", 0}, {"Email", 1}});
    // Selected while no delegate is set, so tabBarDidSelectItem does not run for it; the starting
    // state comes from registerType_ and viewDidLoad instead.
    mdcTabBar_->setSelectedItem(0, false);
    tabIndicator_ = std::make_shared<TabIndicator>();
    mdcTabBar_->selectionIndicatorTemplate = tabIndicator_;
    mdcTabBar_->setBackgroundColor(platform::UIColor::clear());
    mdcTabBar_->setSelectionIndicatorColor(palette::red);
    // shared_from_this needs a shared_ptr that already owns the controller, so this cannot move
    // into the constructor.
    mdcTabBar_->delegate = std::dynamic_pointer_cast<RegisterViewController>(shared_from_this());
    mdcTabBar_->setAccessibilityIdentifier("register.tabs");
    host->addSubview(mdcTabBar_);
    // A line one point high along the host's bottom edge: in a host of 44 points it sits at y 43.
    auto divider = std::make_shared<platform::UIView>(
        platform::CGRect{0, host->bounds().size.height - 1, host->bounds().size.width, 1});
    divider->setBackgroundColor(ColorController::hexStringToUIColor("5f5f5f"));
    host->addSubview(divider);
}

void RegisterViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    showStatusBarBackdrop();
    setupNavigationBar(*this, "Sign Up", false, TypeAnalytic::other);
    std::printf("set sign up\n");
}

void RegisterViewController::tabBarDidSelectItem(platform::MDCTabBar&, const platform::MDCTabBarItem& item) {
    const bool phone = item.tag == 0;
    registerType_ = phone ? "PHONE" : "EMAIL";
    if (auto* view = outlets_.viewPhone.get()) {
        view->setHidden(!phone);
    }
    if (auto* view = outlets_.viewEmail.get()) {
        view->setHidden(phone);
    }
    // A switch starts without messages, the shared password's included; the typed text stays in
    // the fields.
    for (platform::UILabel* label :
         {outlets_.lblErrorEmail.get(), outlets_.lblErrorPhone.get(), outlets_.lblErrorPassword.get()}) {
        if (label != nullptr) {
            label->setHidden(true);
        }
    }
}

void RegisterViewController::showPasswordError() {
    if (auto* label = outlets_.lblErrorPassword.get()) {
        label->setText(kPasswordError);
        label->setHidden(false);
    }
    if (auto* field = outlets_.tvPassword.get()) {
        LegacyFieldBorder::paint(*field, true);
    }
}

// A bad password does not stop the checks, so its error and the entry's can show together. With
// "abc" and an empty phone field, the length 3 shows the password error, then the empty entry
// shows its own and returns. The presenter is called only when no check has failed.
void RegisterViewController::doClickNext() {
    const std::string password = outlets_.tvPassword ? outlets_.tvPassword->text() : std::string();
    bool invalid = false;
    // Eight spaces would pass the length test below, so blank text is caught apart from it.
    if (AccountInput::isEmptyTrimmed(password)) {
        showPasswordError();
        invalid = true;
    }
    // Counts characters, since size() would count bytes and let a shorter password with multi-byte
    // letters through.
    if (platform::characterCount(password) < 8) {
        showPasswordError();
        invalid = true;
    }
    const bool phoneWay = registerType_ == "PHONE";
    auto* field = phoneWay ? outlets_.tvPhone.get() : outlets_.tvEmail.get();
    auto* error = phoneWay ? outlets_.lblErrorPhone.get() : outlets_.lblErrorEmail.get();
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
    // For a phone number this comes before checkedPhone, so its prefix and length messages wait
    // until the password is accepted.
    if (invalid) {
        return;
    }
    if (!phoneWay) {
        emailValue_ = entry;
        presenter_->checkEmailPhone(entry);
        return;
    }
    if (auto number = checkedPhone()) {
        presenter_->checkEmailPhone(*number);
    }
}

std::optional<std::string> RegisterViewController::checkedPhone() {
    const std::string number = outlets_.tvPhone ? outlets_.tvPhone->text() : std::string();
    phoneValue_ = number;
    auto* error = outlets_.lblErrorPhone.get();
    auto refuse = [error](const char* text) {
        if (error != nullptr) {
            error->setText(text);
            error->setHidden(false);
        }
    };
    if (error != nullptr) {
        error->setHidden(true);
    }
    // Typed as "0812", "62812" or "+62812" a number may go on; "812" is refused.
    if (!number.starts_with("0") && !number.starts_with("62") && !number.starts_with("+62")) {
        refuse(kPhoneStartError);
        return std::nullopt;
    }
    // Counted as typed, plus sign included and before the conversion below: 15 characters pass, 16
    // do not.
    if (platform::characterCount(number) >= 16) {
        refuse(kPhoneLengthError);
        return std::nullopt;
    }
    // Stored and returned alike, so the interest step gets the same form of the number that was
    // checked.
    phoneValue_ = AccountInput::legacyInternationalForm(number);
    return phoneValue_;
}

void RegisterViewController::checkEmailPhoneSuccess() {
    // The type picks the stored value; an unset one becomes an empty string. The password is not
    // stored, so it is read from its field again.
    const std::string value = (registerType_ == "PHONE" ? phoneValue_ : emailValue_).value_or("");
    auto next = InterestViewController::create(
        value, outlets_.tvPassword ? outlets_.tvPassword->text() : std::string(), registerType_);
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
    // Without this test a null sender would equal an outlet that is null too and take its branch.
    if (sender == nullptr) {
        return;
    }
    if (sender == static_cast<platform::UIControl*>(outlets_.tvEmail.get())) {
        LegacyFieldBorder::clearOnEdit(outlets_.tvEmail.get(), outlets_.lblErrorEmail.get());
    } else if (sender == static_cast<platform::UIControl*>(outlets_.tvPhone.get())) {
        LegacyFieldBorder::clearOnEdit(outlets_.tvPhone.get(), outlets_.lblErrorPhone.get());
    } else if (sender == static_cast<platform::UIControl*>(outlets_.tvPassword.get())) {
        LegacyFieldBorder::clearOnEdit(outlets_.tvPassword.get(), outlets_.lblErrorPassword.get());
    }
}

bool RegisterViewController::textFieldShouldReturn(platform::UITextField& field) {
    field.resignFirstResponder();
    return true;
}

bool RegisterViewController::shouldChangeCharacters(platform::UITextField& field, platform::TextRange,
                                                    const std::string& replacement) {
    if (&field != static_cast<platform::UITextField*>(outlets_.tvPhone.get())) {
        return true;
    }
    // Looks at the inserted text alone, not at the whole number. A deletion inserts an empty
    // string and passes; a pasted "0812-345" is refused as a whole because of the dash.
    return replacement.find_first_not_of("0123456789+") == std::string::npos;
}

void RegisterViewController::startLoading() {
    showLoading(*this, true);
}

void RegisterViewController::finishLoading() {
    showLoading(*this, false);
}

} // namespace orvo
