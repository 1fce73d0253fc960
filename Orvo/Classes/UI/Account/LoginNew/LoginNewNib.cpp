/*
 * Builds the sign-in screen's view tree in code and registers it as an interface file under a
 * name. The builder receives its owner as a plain object and lays the controls out from top to
 * bottom under one root view. If the owner is a LoginNewViewController, it then fills the outlets
 * and connects the button and tap handlers. Text field handlers and the agreement's delegate are
 * added later by the controller's setupView, which reaches the views through these outlets, so
 * they must be filled first.
 */
#include "Classes/UI/Account/LoginNew/LoginNewNib.hpp"

#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/LocalizedString.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"
#include "platform/uikit/UITextView.hpp"

#include <optional>
#include <string>

namespace orvo {

using platform::CGRect;
using platform::UIColor;
using platform::UIFont;

namespace {

UIColor red() {
    return UIColor(250.0 / 255, 38.0 / 255, 47.0 / 255, 1);
}

platform::NSAttributedString run(const std::string& text, UIColor color) {
    return platform::NSAttributedString(text, {UIFont::systemFont(14), color, std::nullopt});
}

// Joins the parts in order into one text. The flag picks the colour alone, red or white, and
// attaches no address, so the caller has to supply its own tap handling.
platform::NSAttributedString linkedText(const std::vector<std::pair<std::string, bool>>& parts) {
    platform::NSAttributedString text;
    for (const auto& [part, isLink] : parts) {
        text.append(run(part, isLink ? red() : UIColor::white()));
    }
    return text;
}

// The agreement's letters are set 0.22 points closer than the font's own spacing.
constexpr double kAgreementKern = -0.22;

platform::NSAttributedString agreementRun(const std::string& text, std::optional<std::string> link) {
    // The colour depends on whether a link is present, not on its text, so an empty address still
    // gives red letters. The link is tested here, before it is moved into the attributes.
    platform::TextAttributes attributes{UIFont::systemFont(14), link ? red() : UIColor::white(),
                                        std::nullopt};
    attributes.link = std::move(link);
    attributes.kern = kAgreementKern;
    return platform::NSAttributedString(text, attributes);
}

platform::NSAttributedString agreementText() {
    platform::NSAttributedString text =
        agreementRun("By clicking Log in button, you agree to our ", std::nullopt);
    // The addresses are fixed when the view is built. On a tap, shouldInteractWithURL compares the
    // address with a fresh termsAddress(), so the link and the comparison must keep using the same
    // function.
    text.append(agreementRun("Terms & Conditions", LoginNewViewController::termsAddress()));
    text.append(agreementRun(" and ", std::nullopt));
    text.append(agreementRun("Privacy Policy.", LoginNewViewController::privacyAddress()));
    return text;
}

// Starts hidden and without text; the controller's showError fills and reveals it. Its frame is
// already reserved in the layout, so no row moves when it appears.
std::shared_ptr<platform::UILabel> errorLabel() {
    auto label = nibparts::label(UIFont::systemFont(12), red(), 1, platform::NSTextAlignment::left);
    label->setHidden(true);
    return label;
}

std::string localized(const char* key) {
    return platform::localizedString(platform::Bundle::main(), key);
}

std::vector<std::shared_ptr<platform::UIView>> makeLoginViews(platform::Object* owner) {
    // A null owner, or one of another type, gives null here. The views are still built and
    // returned, but without outlets or actions.
    auto* screen = dynamic_cast<LoginNewViewController*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    // Leaves 24 points of margin on both sides: a screen 390 points wide gives 342.
    const double inner = width - 48;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);

    // Rows sit at fixed offsets: this field spans 110 to 154, its error label 156 to 174, and the
    // password field starts at 182. Changing one height means shifting the rows below it.
    auto email = nibparts::add(*root, std::make_shared<CustomTextField>(), CGRect{24, 110, inner, 44},
                               "login.emailPhone");
    email->setTextColor(UIColor::white());
    email->setAttributedPlaceholder(run(localized("login.placeholder.emailphone"), UIColor::lightGray()));
    auto emailError = nibparts::add(*root, errorLabel(), CGRect{24, 156, inner, 18}, "login.errorEmailPhone");
    auto password = nibparts::add(*root, std::make_shared<CustomTextFieldPassword>(),
                                  CGRect{24, 182, inner, 44}, "login.password");
    password->setTextColor(UIColor::white());
    password->setAttributedPlaceholder(run(localized("login.placeholder.password"), UIColor::lightGray()));
    auto passwordError =
        nibparts::add(*root, errorLabel(), CGRect{24, 228, inner, 18}, "login.errorPassword");

    // Lines up with the right edge of the fields: at width 390 it starts at 186 and ends at 366,
    // which is 24 + 342.
    auto forgot = nibparts::add(*root, nibparts::button("Forgot Password?", UIColor::white(), std::nullopt),
                                CGRect{width - 24 - 180, 250, 180, 28}, "login.forgotPassword");
    auto login =
        nibparts::add(*root, std::make_shared<CustomButton>(), CGRect{24, 290, inner, 44}, "login.button");
    login->setTitle("Log In");
    login->setBackgroundColor(red());

    auto agreement = nibparts::add(*root, std::make_shared<platform::UITextView>(),
                                   CGRect{24, 340, inner, 56}, "login.agreement");
    agreement->setEditable(false);
    agreement->setScrollEnabled(false);
    agreement->setBackgroundColor(std::nullopt);
    agreement->setFont(UIFont::systemFont(14));
    agreement->setTextColor(UIColor::white());
    agreement->setAttributedText(agreementText());
    // Set after the text, because in UIKit assigning attributed text can replace the view's own
    // style properties.
    agreement->setTextAlignment(platform::NSTextAlignment::center);

    auto registerText = nibparts::add(*root, nibparts::label(UIFont::systemFont(14), UIColor::white(), 1),
                                      CGRect{24, 404, inner, 24}, "login.register");
    // UIKit labels ignore touches by default; without this the tap recognizer added below would
    // not fire.
    registerText->setUserInteractionEnabled(true);
    registerText->setAttributedText(
        linkedText({{"Don't have an account? ", false}, {"Register", true}, {" here", false}}));
    registerText->setTextAlignment(platform::NSTextAlignment::center);

    if (screen != nullptr) {
        screen->tfEmailPhone = email.get();
        screen->tfPassword = password.get();
        screen->lblErrorEmailPhone = emailError.get();
        screen->lblErrorPassword = passwordError.get();
        screen->loginButton = login.get();
        screen->forgotPasswordButton = forgot.get();
        screen->tfAgreement = agreement.get();
        screen->tfRegister = registerText.get();
        login->addTarget(screen, &LoginNewViewController::btnLogin, platform::touchUpInside);
        forgot->addTarget(screen, &LoginNewViewController::btnForgotPassword, platform::touchUpInside);
        // The recognizer covers the whole label, so a tap on the white words opens registration as
        // well as one on the red word.
        auto tap = std::make_shared<platform::UITapGestureRecognizer>();
        tap->addTarget(screen, &LoginNewViewController::registerTapped);
        registerText->addGestureRecognizer(tap);
    }
    return {root};
}

} // namespace

void registerLoginNewNib() {
    // The controller's constructor calls this for each new screen; the check keeps the first
    // registration and makes later calls do nothing.
    if (!platform::UINib::exists("LoginNewViewController")) {
        platform::UINib::registerNib("LoginNewViewController", makeLoginViews);
    }
}

} // namespace orvo
