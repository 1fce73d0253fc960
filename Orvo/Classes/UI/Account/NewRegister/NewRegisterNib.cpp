#include "Classes/UI/Account/NewRegister/NewRegisterNib.hpp"

#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/CustomView/PhoneNumberTextField.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterViewController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/LocalizedString.hpp"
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

constexpr UIColor kRed = palette::red;

platform::NSAttributedString placeholder(const std::string& text) {
    return platform::NSAttributedString(text, {std::nullopt, UIColor::lightGray(), std::nullopt});
}

std::shared_ptr<platform::UILabel> errorLabel(platform::UIView& parent, double y, double width,
                                              const std::string& identifier) {
    auto label = nibparts::add(
        parent, nibparts::label(UIFont::systemFont(12), kRed, 1, platform::NSTextAlignment::left),
        CGRect{0, y, width, 18}, identifier);
    label->setHidden(true);
    return label;
}

template <class Field>
std::shared_ptr<Field> whiteText(std::shared_ptr<Field> field, const std::string& hint) {
    field->setTextColor(UIColor::white());
    field->setAttributedPlaceholder(placeholder(hint));
    return field;
}

std::vector<std::shared_ptr<platform::UIView>> makeRegisterViews(platform::Object* owner) {
    auto* screen = dynamic_cast<NewRegisterViewController*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    const double inner = width - 48;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    const auto& bundle = platform::Bundle::main();

    auto tabs = nibparts::add(*root, std::make_shared<platform::UIView>(), CGRect{24, 100, inner, 44},
                              "register.tabs");
    auto emailTab = nibparts::add(
        *tabs,
        nibparts::button(platform::localizedString(bundle, "register.email"), UIColor::white(), std::nullopt),
        CGRect{0, 0, inner / 2, 42}, "register.tabEmail");
    auto phoneTab = nibparts::add(*tabs,
                                  nibparts::button(platform::localizedString(bundle, "register.phone"),
                                                   UIColor::lightGray(), std::nullopt),
                                  CGRect{inner / 2, 0, inner / 2, 42}, "register.tabPhone");
    auto divider = nibparts::add(*tabs, std::make_shared<platform::UIView>(), CGRect{0, 43, inner, 1});
    divider->setBackgroundColor(UIColor::rgb255(0x5F, 0x5F, 0x5F));

    auto emailStack = nibparts::add(*root, std::make_shared<platform::UIView>(), CGRect{24, 156, inner, 66});
    auto email = nibparts::add(*emailStack, whiteText(std::make_shared<CustomTextField>(), "Insert Email"),
                               CGRect{0, 0, inner, 44}, "register.email");
    auto emailError = errorLabel(*emailStack, 46, inner, "register.errorEmail");
    auto phoneStack = nibparts::add(*root, std::make_shared<platform::UIView>(), CGRect{24, 156, inner, 66});
    auto phone =
        nibparts::add(*phoneStack,
                      whiteText(std::make_shared<PhoneNumberTextField>(platform::NSCoder{{0, 0, inner, 44}}),
                                "Insert Phone Number"),
                      CGRect{0, 0, inner, 44}, "register.phone");
    auto phoneError = errorLabel(*phoneStack, 46, inner, "register.errorPhone");

    auto password =
        nibparts::add(*root, whiteText(std::make_shared<CustomTextFieldPassword>(), "Insert Password"),
                      CGRect{24, 230, inner, 44}, "register.password");
    auto passwordError = errorLabel(*root, 276, inner, "register.errorPassword");
    passwordError->setFrame(CGRect{24, 276, inner, 18});
    auto retype =
        nibparts::add(*root, whiteText(std::make_shared<CustomTextFieldPassword>(), "Insert Password"),
                      CGRect{24, 302, inner, 44}, "register.retype");
    auto retypeError = errorLabel(*root, 348, inner, "register.errorRetype");
    retypeError->setFrame(CGRect{24, 348, inner, 18});
    auto button =
        nibparts::add(*root, std::make_shared<CustomButton>(), CGRect{24, 390, inner, 44}, "register.button");
    button->setTitle("Register");
    button->setBackgroundColor(kRed);

    if (screen != nullptr) {
        screen->connect({tabs.get(), emailTab.get(), phoneTab.get(), emailStack.get(), phoneStack.get(),
                         email.get(), phone.get(), password.get(), retype.get(), emailError.get(),
                         phoneError.get(), passwordError.get(), retypeError.get(), button.get()});
        emailTab->addTarget(screen, &NewRegisterViewController::emailTabTapped, platform::touchUpInside);
        phoneTab->addTarget(screen, &NewRegisterViewController::phoneTabTapped, platform::touchUpInside);
        button->addTarget(screen, &NewRegisterViewController::buttonRegister, platform::touchUpInside);
    }
    return {root};
}

} // namespace

void registerNewRegisterNib() {
    if (!platform::UINib::exists("NewRegisterViewController")) {
        platform::UINib::registerNib("NewRegisterViewController", makeRegisterViews);
    }
}

} // namespace orvo
