/*
 * Builds the view tree of the older sign-in screen in code and registers the builder under the
 * name the screen passes to its base class. The builder lays the controls out from top to bottom
 * on a root view the size of the main screen. It then hands pointers to them to the owning screen
 * and connects touches and edits to that screen's handlers. The frames are computed once from the
 * screen's bounds and are not adjusted here afterwards.
 */
#include "Classes/UI/Account/Login/LoginNib.hpp"

#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Account/LegacyNibParts.hpp"
#include "Classes/UI/Account/Login/LoginViewController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;
using platform::UIFont;

namespace {

platform::NSAttributedString greyPlaceholder(const std::string& text) {
    return platform::NSAttributedString(text, {UIFont::systemFont(14), UIColor::lightGray(), std::nullopt});
}

// The owner arrives as a plain Object, so the cast yields null for an owner of another type. The
// same views are then built and returned, but with no outlets set and no handlers connected.
std::vector<std::shared_ptr<platform::UIView>> makeLegacyLoginViews(platform::Object* owner) {
    auto* screen = dynamic_cast<LoginViewController*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    // Leaves a margin of 24 on both sides: a screen 375 wide gives controls 327 wide, from x = 24
    // to x = 351.
    const double inner = bounds.size.width - 48;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);

    auto heading = nibparts::add(*root, nibparts::label(UIFont::boldSystemFont(18), UIColor::white(), 1),
                                 CGRect{24, 96, inner, 28}, "legacyLogin.heading");
    heading->setText("Log in to your account");
    auto username = nibparts::add(*root, std::make_shared<CustomTextField>(), CGRect{24, 140, inner, 44},
                                  "legacyLogin.username");
    username->setTextColor(UIColor::white());
    username->setAttributedPlaceholder(greyPlaceholder("Email or phone number"));
    // Starts without text because showUsernameError sets it when the check fails. The password
    // label below carries its text from the start, and the screen only unhides it.
    auto usernameError = nibparts::add(*root, legacynib::errorLabel(""), CGRect{24, 186, inner, 18},
                                       "legacyLogin.errorUsername");
    auto password = nibparts::add(*root, std::make_shared<CustomTextFieldPassword>(),
                                  CGRect{24, 212, inner, 44}, "legacyLogin.password");
    password->setTextColor(UIColor::white());
    password->setAttributedPlaceholder(greyPlaceholder("Password"));
    auto passwordError =
        nibparts::add(*root, legacynib::errorLabel("Enter your password with 8 characters or more"),
                      CGRect{24, 258, inner, 18}, "legacyLogin.errorPassword");
    // Right-aligned with the fields: at a screen width of 375, x is 24 + 327 - 160 = 191, and the
    // right edge is again 351.
    auto forgot = nibparts::add(*root, nibparts::button("Forgot Password?", UIColor::white(), std::nullopt),
                                CGRect{24 + inner - 160, 282, 160, 28}, "legacyLogin.forgotPassword");
    auto login = nibparts::add(*root, legacynib::redButton("Log In"), CGRect{24, 322, inner, 44},
                               "legacyLogin.button");
    auto registerButton = nibparts::add(
        *root, nibparts::button("Don't have an account? Register", UIColor::white(), std::nullopt),
        CGRect{24, 382, inner, 28}, "legacyLogin.register");

    // The outlets are weak references, so setting them does not keep the controls alive; the
    // screen tests them before use.
    if (screen != nullptr) {
        screen->tvUsername = username.get();
        screen->tvPassword = password.get();
        screen->btnLogin = login.get();
        screen->btnRegister = registerButton.get();
        screen->lblErrorUsername = usernameError.get();
        screen->lblErrorPassword = passwordError.get();
        login->addTarget(screen, &LoginViewController::doClickLogin, platform::touchUpInside);
        forgot->addTarget(screen, &LoginViewController::doClickForgotPassword, platform::touchUpInside);
        registerButton->addTarget(screen, &LoginViewController::doClickRegister, platform::touchUpInside);
        // Both fields share one handler, which tells them apart by comparing the sender with the
        // outlets set above.
        username->addTarget(screen, &LoginViewController::textFieldDidChanged, platform::editingChanged);
        password->addTarget(screen, &LoginViewController::textFieldDidChanged, platform::editingChanged);
    }
    return {root};
}

} // namespace

void registerLegacyLoginNib() {
    // The screen's constructor calls this for each new instance, so the name is registered only
    // when it is not there yet.
    if (!platform::UINib::exists("LoginViewController")) {
        platform::UINib::registerNib("LoginViewController", makeLegacyLoginViews);
    }
}

} // namespace orvo
