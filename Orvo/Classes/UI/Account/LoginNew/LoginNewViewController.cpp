/*
 * Runs the sign-in screen: it checks the typed input, sends it through the presenter and shows the
 * result. Edits switch the log-in button on and, after a short delay, decide whether the name
 * field is treated as a phone number, which later shapes the user name that is sent. A successful
 * sign-in leads from loginDidSucceed to the session requests and, once the profile is stored, to
 * profileDidLoad, which closes the screen and informs the app. Delayed and queued work holds the
 * screen weakly, so it does nothing after the screen is gone.
 */
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewNib.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewPresenter.hpp"
#include "Core/Network/Reachabilitys.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/MarketingService.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <cstdio>

namespace orvo {

namespace {

constexpr const char* kUpdatePageToHomeAfterLogin = "updatePageToHomeAfterLogin";
// Counted from zero; profileDidLoad moves the user from this tab to tab 0 when no delegate takes
// over.
constexpr int kAccountTab = 4;

} // namespace

LoginNewViewController::LoginNewViewController() : BaseViewController("LoginNewViewController") {
    // Registration must come before the view is loaded, since the name given to the base class
    // refers to this interface file.
    registerLoginNewNib();
}

namespace {

// The service's web site; empty when the bundle names no host (the link is then empty text).
std::string mainSite() {
    const auto host = platform::Bundle::main().serviceHost("www", "production");
    // A missing host and an empty one are treated alike, so callers need to test for empty text
    // alone.
    return host && !host->empty() ? "https://" + *host : "";
}

// The path must bring its own leading slash, as it is joined directly to the host. Without a site
// the result is empty, not a bare path.
std::string siteAddress(const char* path) {
    const std::string site = mainSite();
    return site.empty() ? "" : site + path + "?platform=ios&header=0";
}

} // namespace

std::string LoginNewViewController::termsAddress() {
    return siteAddress("/terms-&-conditions");
}

std::string LoginNewViewController::privacyAddress() {
    return siteAddress("/privacy-policy");
}

void LoginNewViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupView();
}

// Needs the outlets, so it runs after the base class's viewDidLoad. Each outlet is tested for
// null, so a view built without wiring is left as it is.
void LoginNewViewController::setupView() {
    if (auto* agreement = tfAgreement.get()) {
        agreement->setDelegate(this);
    }
    if (auto* field = tfEmailPhone.get()) {
        field->setDelegate(this);
        field->addTarget(this, &LoginNewViewController::editingChanged, platform::editingChanged);
        field->btnCode()->addTarget(this, &LoginNewViewController::goToCodePage, platform::touchUpInside);
    }
    if (auto* field = tfPassword.get()) {
        field->addTarget(this, &LoginNewViewController::editingChanged, platform::editingChanged);
    }
    if (auto* button = loginButton.get()) {
        // Both fields start empty, so the button begins dimmed and off; editingChanged turns it
        // on.
        button->setEnabled(false);
        button->setAlpha(0.8);
    }
}

void LoginNewViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
    if (auto* backdrop = statusBarView(platform::UIApplication::shared())) {
        backdrop->setBackgroundColor(palette::darkGrey);
        backdrop->setHidden(false);
    }
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
    if (!Reachabilitys::isConnectedToNetwork()) {
        showAlertBanner("No internet connection!");
    }
    setupNavigationBar(*this, "Log In", false, TypeAnalytic::other);
    // The input type is checked about 0.6 seconds after this call: 0.5 here plus the 0.1 in
    // scheduleInputTypeCheck. This also covers a field that already holds text when the screen
    // comes back.
    platform::RunLoop::main().asyncAfter(0.5, [self = platform::WeakRef<LoginNewViewController>(this)] {
        if (auto* screen = self.get()) {
            screen->scheduleInputTypeCheck();
        }
    });
}

void LoginNewViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // Undoes the hiding done in viewWillAppear, so the screens that follow get their tab bar back.
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
}

// The delay lets the check read the text after the current edit or focus change has finished.
// Quick typing queues several checks; they are harmless, because each reads the text as it is
// then.
void LoginNewViewController::scheduleInputTypeCheck() {
    platform::RunLoop::main().asyncAfter(0.1, [self = platform::WeakRef<LoginNewViewController>(this)] {
        if (auto* screen = self.get()) {
            screen->checkInputType();
        }
    });
}

void LoginNewViewController::checkInputType() {
    auto* field = tfEmailPhone.get();
    if (field == nullptr) {
        return;
    }
    // This flag does more than show or hide the dial code views: btnLogin passes it to userName,
    // where it decides whether the dial code is put in front.
    field->isPhoneNumberAvailable = AccountInput::looksLikePhoneNumber(field->text());
    field->leftPaddingView()->setHidden(!field->isPhoneNumberAvailable);
    field->rightLeftView()->setHidden(!field->isPhoneNumberAvailable);
}

bool LoginNewViewController::textFieldShouldBeginEditing(platform::UITextField& field) {
    if (&field == tfEmailPhone.get()) {
        scheduleInputTypeCheck();
    }
    return true;
}

void LoginNewViewController::editingChanged(platform::UITextField* field) {
    if (field == nullptr) {
        return;
    }
    // A lone space counts as no input: the field is emptied and the button and error labels stay
    // as they were.
    if (field->text() == " ") {
        field->setText("");
        return;
    }
    if (field == tfEmailPhone.get()) {
        // Counts bytes of the name alone: five leave the button off, six turn it on. The password
        // has no part in this and is checked in btnLogin.
        const bool longEnough = field->text().size() > 5;
        if (auto* button = loginButton.get()) {
            button->setEnabled(longEnough);
            button->setAlpha(longEnough ? 1.0 : 0.8);
        }
        scheduleInputTypeCheck();
    }
    auto* name = tfEmailPhone.get();
    auto* password = tfPassword.get();
    // Old errors stay visible until both fields hold something, whichever field is being edited.
    if (name && password && !name->text().empty() && !password->text().empty()) {
        if (auto* label = lblErrorEmailPhone.get()) {
            label->setHidden(true);
        }
        if (auto* label = lblErrorPassword.get()) {
            label->setHidden(true);
        }
    }
}

void LoginNewViewController::showError(platform::UILabel* label, const std::string& message) {
    if (label != nullptr) {
        label->setText(message);
        label->setHidden(false);
    }
}

// Clears old errors, then checks in order: name present, password length, name format. The first
// failure shows its message and stops, so at most one error is visible and nothing is sent.
void LoginNewViewController::btnLogin() {
    auto* nameLabel = lblErrorEmailPhone.get();
    auto* passwordLabel = lblErrorPassword.get();
    for (auto* label : {nameLabel, passwordLabel}) {
        if (label != nullptr) {
            label->setHidden(true);
        }
    }
    auto* field = tfEmailPhone.get();
    const std::string typed = field ? field->text() : "";
    if (typed.empty()) {
        showError(nameLabel, "please try again, email is incorrect");
        return;
    }
    // The name is non-empty here, so the field exists. The presenter's result, dial code included,
    // is what the format check below sees and what is sent.
    const std::string username =
        presenter_ ? presenter_->userName(typed, field->isPhoneNumberAvailable) : typed;
    const std::string password = tfPassword ? tfPassword->text() : "";
    // Length in bytes: seven are refused, eight pass.
    if (password.size() < 8) {
        showError(passwordLabel, "password must atleast be 8 characters");
        return;
    }
    if (!AccountInput::isEmail(username) && !AccountInput::isPhoneNumber(username)) {
        showError(nameLabel, "please try again, email or phone number is incorrect");
        return;
    }
    if (presenter_) {
        presenter_->login(username, password);
    }
}

void LoginNewViewController::btnForgotPassword() {
    if (presenter_) {
        presenter_->goToForgotPassword();
    }
}

void LoginNewViewController::navigateToRegister() {
    if (presenter_) {
        presenter_->goToRegister();
    }
}

void LoginNewViewController::registerTapped(platform::UIGestureRecognizer& recognizer) {
    (void)recognizer;
    navigateToRegister();
}

void LoginNewViewController::goToCodePage() {
    if (presenter_) {
        // The screen is its own delegate here; the choice comes back through didSelectCode.
        presenter_->goToCountryCode(this);
    }
}

// Opens the page inside the app and returns false so that the text view does not follow the link
// itself. Whatever is not the terms address is treated as the privacy policy.
bool LoginNewViewController::shouldInteractWithURL(platform::UITextView& view, const std::string& address,
                                                   platform::TextRange range) {
    (void)view, (void)range;
    if (presenter_) {
        const bool terms = address == termsAddress();
        presenter_->openWebPage(terms ? "Terms & Conditions" : "Privacy Policy",
                                terms ? termsAddress() : privacyAddress());
    }
    return false;
}

// The two values go separate ways: the first is shown in the field, the second goes to the
// presenter, which puts it in front of phone numbers.
void LoginNewViewController::didSelectCode(const std::string& code, const std::string& newPhoneCode) {
    if (auto* field = tfEmailPhone.get()) {
        field->phoneCode()->setText(code);
    }
    if (presenter_) {
        presenter_->selectPhoneCode(newPhoneCode);
    }
}

void LoginNewViewController::setLoading(bool show) {
    platform::RunLoop::main().async([self = platform::WeakRef<LoginNewViewController>(this), show] {
        if (auto* screen = self.get()) {
            showLoading(*screen, show);
        }
    });
}

void LoginNewViewController::loginDidSucceed() {
    platform::UserDefaults::standard().setString(std::string(PlainDefaultsKeys::showPopupProfile), "");
    if (presenter_) {
        // The token is read back from storage, so the interactor must have stored it before
        // reporting success. If there is none, the request is made with empty text.
        presenter_->loadSession(Defaults::get(DefaultsKeys::token).value_or(""));
    }
}

void LoginNewViewController::profileDidLoad() {
    // Keep the screen alive until the end: the pop releases it.
    auto keep = std::static_pointer_cast<LoginNewViewController>(shared_from_this());
    // Fetched before the pop, because a popped controller no longer has a navigation controller,
    // and the tab change below still needs it.
    platform::UINavigationController* navigation = navigationController();
    if (navigation != nullptr) {
        navigation->popToRootViewController(false);
    }
    // A delegate takes over what follows the sign-in. Without one, the app goes to the first tab,
    // but only if the account tab is selected.
    if (auto* listener = delegate.get()) {
        listener->didFinishLoginNew();
    } else if (navigation != nullptr) {
        if (auto* tabs = navigation->tabBarController(); tabs && tabs->selectedIndex() == kAccountTab) {
            tabs->setSelectedIndex(0);
        }
    }
    // Uses the stored profile, which must be saved before this call. Without profile data the
    // services are not updated, yet the notification below is still posted.
    if (const auto profile = ProfileStore::read(); profile && profile->data) {
        const std::string userId = std::to_string(profile->data->id);
        auto& marketing = platform::MarketingService::sharedInstance();
        marketing.setUserId(userId);
        platform::AnalyticsService::shared().setUserID(userId);
        marketing.setName(profile->data->displayName);
        marketing.setEmail(profile->data->email.value_or(""));
        marketing.setCity(profile->data->location.value_or(""));
    }
    platform::NotificationCenter::defaultCenter().post(kUpdatePageToHomeAfterLogin);
}

void LoginNewViewController::showLoginError(std::int64_t code, const std::string& message) {
    std::printf("LoginNew: sign-in refused with code %lld\n", static_cast<long long>(code));
    // Code and message are copied into the task, since it runs after this method has returned.
    platform::RunLoop::main().async([self = platform::WeakRef<LoginNewViewController>(this), code, message] {
        auto* screen = self.get();
        if (screen == nullptr) {
            return;
        }
        // Showing one label hides the other, so a refusal never leaves errors under both fields.
        if (code == 7) {
            if (auto* label = screen->lblErrorEmailPhone.get()) {
                label->setHidden(true);
            }
            screen->showError(screen->lblErrorPassword.get(), message);
        } else if (code == 1) {
            screen->showError(screen->lblErrorEmailPhone.get(), message);
            if (auto* label = screen->lblErrorPassword.get()) {
                label->setHidden(true);
            }
        } else {
            // Other codes land here, including the 0 reported for an answer without status; its
            // alert then has an empty message.
            showAlert(*screen, std::string("Failed"), message, "OK");
        }
    });
}

} // namespace orvo
