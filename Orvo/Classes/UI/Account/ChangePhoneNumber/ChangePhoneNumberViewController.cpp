/*
 * Builds the page for a new sign-up number, filters what is typed into its two fields and moves on
 * to a code screen. The data gathered so far enters through create and waits in opened_. A tap on
 * the button compares the two numbers and, when they match, pushes a new code screen that gets the
 * new number with the rest of that data. The views are bound when the page is built, so the
 * delegates are set in viewDidLoad.
 */
#include "Classes/UI/Account/ChangePhoneNumber/ChangePhoneNumberViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Account/Otp/OtpViewController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;
using platform::UIFont;

namespace {

// Below the status and navigation bars.
constexpr double kPhoneChangeTop = 100;

// Leaves a margin of 24 on both sides, hence the width less 48: a page 390 wide gives a field of
// 342.
std::shared_ptr<CustomTextField> phoneChangeField(platform::UIView& root, const char* placeholder, double top,
                                                  double width, const std::string& id) {
    auto field =
        nibparts::add(root, std::make_shared<CustomTextField>(), CGRect{24, top, width - 48, 40}, id);
    // A light grey placeholder: the system's default grey does not read on the dark page.
    field->setAttributedPlaceholder(platform::NSAttributedString(
        placeholder, {std::nullopt, UIColor::rgb255(168, 168, 168), std::nullopt}));
    field->setKeyboardType(platform::UIKeyboardType::numberPad);
    field->setTextColor(UIColor::white());
    return field;
}

std::shared_ptr<platform::UILabel> phoneChangeError(platform::UIView& root, double top, double width,
                                                    const std::string& id) {
    auto error = nibparts::add(
        root, nibparts::label(UIFont::systemFont(12), palette::red, 1, platform::NSTextAlignment::left),
        CGRect{24, top, width - 48, 16}, id);
    // Hidden from the start; a label appears only when something shows it.
    error->setHidden(true);
    return error;
}

std::vector<std::shared_ptr<platform::UIView>> makeChangePhoneNumberViews(platform::Object* owner) {
    // For an owner of another type the page is still built and returned, but no outlet is bound
    // and the button does nothing.
    auto* screen = dynamic_cast<ChangePhoneNumberViewController*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    // With the top at 100, the first field covers 140 to 180 and its error 184 to 200, the second
    // field 208 to 248 and its error 252 to 268, and the button starts at 284. Moving one part
    // means shifting those below it.
    auto first =
        phoneChangeField(*root, "New phone number (62…)", kPhoneChangeTop + 40, width, "changePhone.number");
    auto error = phoneChangeError(*root, kPhoneChangeTop + 84, width, "changePhone.error");
    auto repeat = phoneChangeField(*root, "Repeat the new phone number", kPhoneChangeTop + 108, width,
                                   "changePhone.repeat");
    auto repeatError = phoneChangeError(*root, kPhoneChangeTop + 152, width, "changePhone.repeat.error");
    auto submit =
        nibparts::add(*root, nibparts::button("Change Phone Number", UIColor::white(), palette::red),
                      CGRect{24, kPhoneChangeTop + 184, width - 48, 44}, "changePhone.submit");
    if (screen != nullptr) {
        screen->phoneNumber = first.get();
        screen->repeatPhoneNumber = repeat.get();
        screen->lblErrorPhone = error.get();
        screen->lblErrorRepeatPhone = repeatError.get();
        // The button's action keeps only a weak reference, so it neither keeps the screen alive
        // nor reaches one that has gone.
        platform::WeakRef<ChangePhoneNumberViewController> self(screen);
        submit->addAction(platform::touchUpInside, [self](platform::UIControl&) {
            if (auto* target = self.get()) {
                target->doClickChangePhoneNumber();
            }
        });
    }
    return {root};
}

} // namespace

ChangePhoneNumberViewController::ChangePhoneNumberViewController()
    : platform::UIViewController("ChangePhoneNumberViewController") {
    // Registered once under the nib's name and shared by later instances.
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeChangePhoneNumberViews);
    }
}

std::shared_ptr<ChangePhoneNumberViewController>
ChangePhoneNumberViewController::create(std::string username, std::string password, std::string fullName,
                                        std::string registerType, std::vector<std::int64_t> interest,
                                        std::vector<std::string> interestStringArray) {
    auto screen = std::make_shared<ChangePhoneNumberViewController>();
    // The values are matched by position and the first four are all strings, so a swapped pair
    // would still compile; the order must follow the members of OtpInput.
    screen->opened_ = OtpInput{std::move(username),     std::move(password), std::move(fullName),
                               std::move(registerType), std::move(interest), std::move(interestStringArray)};
    return screen;
}

void ChangePhoneNumberViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    // Without the delegate the field would not ask shouldChangeCharacters, and any text could be
    // typed.
    if (auto* field = phoneNumber.get()) {
        field->setDelegate(this);
    }
    if (auto* field = repeatPhoneNumber.get()) {
        field->setDelegate(this);
    }
}

void ChangePhoneNumberViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    // Done at each appearance, so the bar is set up again on return from the code screen.
    setupNavigationBar(*this, "Change Phone Number", false, TypeAnalytic::other);
}

bool ChangePhoneNumberViewController::shouldChangeCharacters(platform::UITextField& field,
                                                             platform::TextRange,
                                                             const std::string& replacement) {
    if (&field != phoneNumber.get() && &field != repeatPhoneNumber.get()) {
        return true;
    }
    // The length is that of the text before the change. Typing "6", "2", "8" is tested at lengths
    // 0, 1 and 2 and passes each time; "0" in an empty field is refused, and so is "628" pasted
    // there, because the replacement must be exactly "6".
    const std::size_t length = field.text().size();
    const bool accepted =
        (length == 0 && replacement == "6") || (length == 1 && replacement == "2") || length >= 2;
    // Both fields report through this one label, and the next accepted change in either of them
    // hides it again.
    if (auto* error = lblErrorPhone.get()) {
        if (!accepted) {
            error->setText("Phone number must start with 62");
        }
        error->setHidden(accepted);
    }
    return accepted;
}

void ChangePhoneNumberViewController::doClickChangePhoneNumber() {
    // A field that has gone reads as empty text.
    const std::string first = phoneNumber.get() != nullptr ? phoneNumber.get()->text() : std::string();
    const std::string second =
        repeatPhoneNumber.get() != nullptr ? repeatPhoneNumber.get()->text() : std::string();
    // Only two empty fields get this message; with just one empty, the texts differ and the next
    // test answers.
    if (first.empty() && second.empty()) {
        showAlert(*this, std::nullopt, "Phone number cannot empty", "OK");
        return;
    }
    if (first != second) {
        showAlert(*this, std::nullopt, "Phone number is different", "OK");
        return;
    }
    // A screen made without create has no sign-up data to pass on, so the tap ends here.
    if (!opened_) {
        return;
    }
    const OtpInput& signUp = *opened_;
    // The new number takes the place of the username the screen was opened with. The data is read
    // through a const reference, so opened_ stays whole and the button works again after a return
    // from the code screen.
    auto next = OtpViewController::create(second, signUp.password, signUp.fullName, signUp.registerType,
                                          signUp.interest, signUp.interestStringArray);
    if (auto* navigation = navigationController()) {
        navigation->pushViewController(next, true);
    }
}

} // namespace orvo
