/*
 * Builds the view tree of the older sign-up screen in code and registers it by name, so that
 * loading that name runs the builder. The layout uses fixed heights and takes its widths from the
 * screen, and only the root is returned. When the owner is a RegisterViewController, it gets the
 * views through connect() and its methods become the actions of the buttons and fields. The
 * outlets are weak, so the tree under the root has to keep the views alive.
 */
#include "Classes/UI/Account/Register/RegisterNib.hpp"

#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Account/LegacyNibParts.hpp"
#include "Classes/UI/Account/Register/RegisterViewController.hpp"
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

platform::NSAttributedString registerPlaceholder(const std::string& text) {
    return platform::NSAttributedString(text, {UIFont::systemFont(14), UIColor::systemGray(), std::nullopt});
}

// One way's container: its field and its error label below it.
template <class Field>
std::shared_ptr<Field> addEntry(platform::UIView& container, double inner, const std::string& placeholder,
                                const std::string& prefix, std::shared_ptr<platform::UILabel>& error) {
    // The container is 66 points high: the field takes 0 to 44, two points stay free and the label
    // takes 46 to 64. Positions are relative to the container, so hiding it hides field and label
    // together.
    auto field =
        nibparts::add(container, std::make_shared<Field>(), CGRect{0, 0, inner, 44}, prefix + ".field");
    field->setTextColor(UIColor::white());
    field->setAttributedPlaceholder(registerPlaceholder(placeholder));
    // A general text: the phone and e-mail labels get their own in the builder, the password's is
    // set by showPasswordError before it shows the label.
    error = nibparts::add(container, legacynib::errorLabel("Please enter a valid entry"),
                          CGRect{0, 46, inner, 18}, prefix + ".error");
    return field;
}

std::vector<std::shared_ptr<platform::UIView>> makeLegacyRegisterViews(platform::Object* owner) {
    // For another owner, or none, the cast gives null; the views are still built but nothing is
    // wired.
    auto* screen = dynamic_cast<RegisterViewController*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    // 24 points of margin on both sides: a screen 390 wide leaves 342.
    const double inner = bounds.size.width - 48;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);

    auto tabs = nibparts::add(*root, std::make_shared<platform::UIView>(), CGRect{24, 100, inner, 44},
                              "register.tabHost");
    auto phoneBox = nibparts::add(*root, std::make_shared<platform::UIView>(), CGRect{24, 160, inner, 66},
                                  "register.phone");
    std::shared_ptr<platform::UILabel> phoneError;
    auto phone = addEntry<CustomTextField>(*phoneBox, inner, "Enter your phone number here", "register.phone",
                                           phoneError);
    phoneError->setText("Please enter your phone number");
    // Same frame as the phone box, so one of the two must be hidden: viewDidLoad starts with this
    // one hidden and the tab bar's callback swaps them.
    auto emailBox = nibparts::add(*root, std::make_shared<platform::UIView>(), CGRect{24, 160, inner, 66},
                                  "register.email");
    std::shared_ptr<platform::UILabel> emailError;
    auto email = addEntry<CustomTextField>(*emailBox, inner, "Enter your email address here",
                                           "register.email", emailError);
    emailError->setText("Please enter a valid email address");
    auto passwordBox = nibparts::add(*root, std::make_shared<platform::UIView>(), CGRect{24, 232, inner, 66},
                                     "register.passwordBox");
    std::shared_ptr<platform::UILabel> passwordError;
    auto password = addEntry<CustomTextFieldPassword>(*passwordBox, inner, "Enter your password here",
                                                      "register.password", passwordError);

    auto terms = nibparts::add(*root, nibparts::label(UIFont::systemFont(12), UIColor::lightGray(), 1),
                               CGRect{24, 306, inner, 18}, "register.tnc");
    terms->setText("By signing up you agree to our");
    // The two links share one row, half the inner width each: with 342 the first spans 24 to 195
    // and the second starts at 195.
    auto tnc = nibparts::add(*root, nibparts::button("Terms & Conditions", legacynib::red(), std::nullopt),
                             CGRect{24, 326, inner / 2, 24}, "register.terms");
    auto privacy = nibparts::add(*root, nibparts::button("Privacy Policy", legacynib::red(), std::nullopt),
                                 CGRect{24 + inner / 2, 326, inner / 2, 24}, "register.privacy");
    auto next =
        nibparts::add(*root, legacynib::redButton("Next"), CGRect{24, 366, inner, 44}, "register.next");
    auto login = nibparts::add(
        *root, nibparts::button("Already have an account? Log In", UIColor::white(), std::nullopt),
        CGRect{24, 422, inner, 28}, "register.login");
    auto skip = nibparts::add(*root, nibparts::button("Skip", UIColor::lightGray(), std::nullopt),
                              CGRect{24, 458, inner, 28}, "register.skip");

    if (screen != nullptr) {
        // Filled by position, so the order must follow the fields of RegisterOutlets. Several
        // neighbours have the same type, and swapping phone and e-mail here would still compile.
        screen->connect({tabs.get(), phoneBox.get(), emailBox.get(), phone.get(), email.get(), password.get(),
                         phoneError.get(), emailError.get(), passwordError.get(), next.get(), login.get()});
        next->addTarget(screen, &RegisterViewController::doClickNext, platform::touchUpInside);
        login->addTarget(screen, &RegisterViewController::doClickLogin, platform::touchUpInside);
        skip->addTarget(screen, &RegisterViewController::doCLickSkip, platform::touchUpInside);
        tnc->addTarget(screen, &RegisterViewController::doClickTnc, platform::touchUpInside);
        privacy->addTarget(screen, &RegisterViewController::doClickPrivacy, platform::touchUpInside);
        // The casts give the three fields one common pointer type, which the braced list needs.
        // textFieldDidChanged tells them apart by the sender.
        for (platform::UIControl* field :
             {static_cast<platform::UIControl*>(phone.get()), static_cast<platform::UIControl*>(email.get()),
              static_cast<platform::UIControl*>(password.get())}) {
            field->addTarget(screen, &RegisterViewController::textFieldDidChanged, platform::editingChanged);
        }
    }
    return {root};
}

} // namespace

void registerLegacyRegisterNib() {
    // The RegisterViewController constructor calls this, so from the second screen on the name is
    // already known and nothing happens.
    if (!platform::UINib::exists("RegisterViewController")) {
        platform::UINib::registerNib("RegisterViewController", makeLegacyRegisterViews);
    }
}

} // namespace orvo
