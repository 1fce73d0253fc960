/*
 * Shows the password-recovery entry: one field for an e-mail address or phone number, an error
 * line and a send button. The views are built in code and registered under the controller's nib
 * name, which fills the outlets. Each edit updates the button and, a moment later, decides whether
 * the text looks like a phone number. That flag shows or hides the dial-code area and goes to the
 * presenter with the text on a tap. Results come back through the view protocol methods at the
 * end.
 */
#include "Classes/UI/Account/EmailVerify/EmailVerifyViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyPresenter.hpp"
#include "Core/Network/Reachabilitys.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/LocalizedString.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBarController.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

std::vector<std::shared_ptr<platform::UIView>> makeEntryViews(platform::Object* owner) {
    const auto bounds = platform::UIScreen::main().bounds();
    // Leaves a margin of 24 on both sides: a screen 320 wide gives 272.
    const double inner = bounds.size.width - 48;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    auto hint = nibparts::add(*root,
                              nibparts::label(platform::UIFont::systemFont(14), UIColor::white(), 0,
                                              platform::NSTextAlignment::left),
                              CGRect{24, 108, inner, 40}, "forgot.hint");
    hint->setText("Enter the e-mail address or phone number of your account.");
    auto field = nibparts::add(*root, std::make_shared<CustomTextField>(), CGRect{24, 156, inner, 44},
                               "forgot.emailPhone");
    field->setTextColor(UIColor::white());
    auto error = nibparts::add(
        *root,
        nibparts::label(platform::UIFont::systemFont(12), palette::red, 1, platform::NSTextAlignment::left),
        CGRect{24, 202, inner, 18}, "forgot.error");
    // This first text matters: showUnknownAccount without a text reveals the line with whatever it
    // holds.
    error->setText("Please Check Your Email");
    error->setHidden(true);
    auto button =
        nibparts::add(*root, std::make_shared<CustomButton>(), CGRect{24, 236, inner, 44}, "forgot.button");
    button->setTitle("Send");
    button->setBackgroundColor(palette::red);
    // Disabled and half transparent matches the empty field; editingChanged switches both
    // together.
    button->setEnabled(false);
    button->setAlpha(0.5);
    // Outlets and the tap target are set only when the owner is this controller. They are taken
    // from raw pointers, so the views live through the returned root.
    if (auto* screen = dynamic_cast<EmailVerifyViewController*>(owner)) {
        screen->tfEmailVerify = field.get();
        screen->emailPhoneError = error.get();
        screen->btnEmailVerify = button.get();
        button->addTarget(screen, &EmailVerifyViewController::btnEmailVerifyTapped, platform::touchUpInside);
    }
    return {root};
}

} // namespace

EmailVerifyViewController::EmailVerifyViewController() : BaseViewController("EmailVerifyViewController") {
    // The builder is registered once per nib name, so opening the screen again reuses it.
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeEntryViews);
    }
}

void EmailVerifyViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupNavigationBar(*this, "Forgot Password", false, TypeAnalytic::other);
    if (auto* field = tfEmailVerify.get()) {
        // The delegate call refreshes the code area when editing begins, while the editingChanged
        // target follows the typing.
        field->setDelegate(this);
        field->setAttributedPlaceholder(platform::NSAttributedString(
            platform::localizedString(platform::Bundle::main(), "forgot.placeholder.email"),
            {std::nullopt, UIColor::gray(), std::nullopt}));
        field->addTarget(this, &EmailVerifyViewController::editingChanged, platform::editingChanged);
        field->btnCode()->addTarget(this, &EmailVerifyViewController::goToCodePage, platform::touchUpInside);
    }
}

void EmailVerifyViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto* tabs = tabBarController()) {
        // Hidden here and shown again in viewWillDisappear; the two must stay paired, or the other
        // tabs' screens lose their bar.
        tabs->tabBar().setHidden(true);
    }
    if (!Reachabilitys::isConnectedToNetwork()) {
        showAlertBanner("No internet connection!");
    }
    view()->endEditing(true);
    // The weak reference lets the screen close during the wait. With the delay inside
    // refreshCodeArea, the code area settles about 0.6 seconds after this call.
    platform::RunLoop::main().asyncAfter(0.5, [self = platform::WeakRef<EmailVerifyViewController>(this)] {
        if (auto* screen = self.get()) {
            screen->refreshCodeArea();
        }
    });
}

void EmailVerifyViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
}

void EmailVerifyViewController::refreshCodeArea() {
    // The text is read when the block runs, not when it is queued, so several pending refreshes
    // all work from the latest text and end in the same result.
    platform::RunLoop::main().asyncAfter(0.1, [self = platform::WeakRef<EmailVerifyViewController>(this)] {
        auto* screen = self.get();
        auto* field = screen != nullptr ? screen->tfEmailVerify.get() : nullptr;
        if (field == nullptr) {
            return;
        }
        // This flag is also the phoneMode that btnEmailVerifyTapped passes on, which decides
        // whether a leading zero is dropped.
        field->isPhoneNumberAvailable = AccountInput::looksLikePhoneNumber(field->text());
        field->leftPaddingView()->setHidden(!field->isPhoneNumberAvailable);
        field->rightLeftView()->setHidden(!field->isPhoneNumberAvailable);
    });
}

void EmailVerifyViewController::editingChanged() {
    auto* field = tfEmailVerify.get();
    if (field == nullptr) {
        return;
    }
    // A lone space is wiped and the method ends here, so it does not enable the button.
    if (field->text() == " ") {
        field->setText("");
        return;
    }
    auto* button = btnEmailVerify.get();
    if (!field->text().empty()) {
        if (auto* error = emailPhoneError.get()) {
            // An earlier error belongs to the old text, so typing anything new hides it.
            error->setHidden(true);
        }
        if (button != nullptr) {
            button->setEnabled(true);
            button->setAlpha(1);
        }
        refreshCodeArea();
    } else if (button != nullptr) {
        button->setEnabled(false);
        button->setAlpha(0.5);
    }
}

bool EmailVerifyViewController::textFieldShouldBeginEditing(platform::UITextField& field) {
    (void)field;
    refreshCodeArea();
    // Editing is always allowed; the callback serves only to refresh the code area.
    return true;
}

void EmailVerifyViewController::goToCodePage() {
    if (presenter_) {
        presenter_->goToCountryCode(this);
    }
}

void EmailVerifyViewController::didSelectCode(const std::string& code, const std::string& newPhoneCode) {
    if (auto* field = tfEmailVerify.get()) {
        // The first value is only displayed beside the field; the second is the one the presenter
        // puts in front of the number.
        field->phoneCode()->setText(code);
    }
    if (presenter_) {
        presenter_->selectPhoneCode(newPhoneCode);
    }
}

void EmailVerifyViewController::btnEmailVerifyTapped() {
    auto* field = tfEmailVerify.get();
    // Guards the tap itself, so an empty text does not reach the presenter whatever the button's
    // state.
    if (field == nullptr || field->text().empty()) {
        return;
    }
    if (presenter_) {
        presenter_->checkAccount(field->text(), field->isPhoneNumberAvailable);
    }
}

void EmailVerifyViewController::showLoadingView(bool show) {
    // Show and hide both pass through the main queue and so keep their order. The error line is
    // set directly and can therefore change before the overlay goes.
    platform::RunLoop::main().async([self = platform::WeakRef<EmailVerifyViewController>(this), show] {
        if (auto* screen = self.get()) {
            showLoading(*screen, show);
        }
    });
}

void EmailVerifyViewController::showUnknownAccount(const std::optional<std::string>& text) {
    auto* error = emailPhoneError.get();
    if (error == nullptr) {
        return;
    }
    // Without a new text the label is left alone, so it may repeat the message of an earlier
    // failure.
    error->setHidden(false);
    if (text) {
        error->setText(*text);
    }
}

void EmailVerifyViewController::showError(const std::string& message) {
    showErrorLine(message);
}

void EmailVerifyViewController::showErrorLine(const std::string& text) {
    if (auto* error = emailPhoneError.get()) {
        error->setText(text);
        error->setHidden(false);
    }
}

} // namespace orvo
