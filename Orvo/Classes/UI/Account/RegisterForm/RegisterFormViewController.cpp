/*
 * Shows the registration form, which asks for a full name, a birthday and a gender, and passes
 * these on with the sign-up values it was opened with. The constructor registers a builder that
 * makes the views and fills the outlets; viewDidLoad then attaches the delegate and the two
 * pickers, which write their choice into the fields. Register tests the name, collects a
 * VerifyInput from the fields, dob_ and the presenter's opened values, and leaves the push to the
 * router.
 */
#include "Classes/UI/Account/RegisterForm/RegisterFormViewController.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Account/RegisterForm/RegisterFormPresenter.hpp"
#include "Classes/UI/Account/RegisterForm/RegisterFormRouter.hpp"
#include "Core/Network/Reachabilitys.hpp"
#include "Extension/Extension+UITextField.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/foundation/Characters.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <algorithm>
#include <cctype>

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

// The caller chooses only the height on the page; the width is the screen's less 24 points on both
// sides, 342 on a screen 390 wide.
std::shared_ptr<CustomTextField> formField(platform::UIView& root, double y, const std::string& hint,
                                           const std::string& identifier) {
    auto field =
        nibparts::add(root, std::make_shared<CustomTextField>(),
                      CGRect{24, y, platform::UIScreen::main().bounds().size.width - 48, 44}, identifier);
    field->setTextColor(UIColor::white());
    field->setAttributedPlaceholder(
        platform::NSAttributedString(hint, {std::nullopt, UIColor::gray(), std::nullopt}));
    return field;
}

std::vector<std::shared_ptr<platform::UIView>> makeFormViews(platform::Object* owner) {
    // Null for an owner of another type: the views are built all the same, but no outlet is set
    // and the button has no action.
    auto* screen = dynamic_cast<RegisterFormViewController*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    auto fullname = formField(*root, 110, "Enter your fullname here", "registerForm.fullname");
    // The label sits two points below the name field, which ends at 110 + 44 = 154, and ends at
    // 174, clear of the birthday field at 182.
    auto error = nibparts::add(
        *root,
        nibparts::label(platform::UIFont::systemFont(12), palette::red, 1, platform::NSTextAlignment::left),
        CGRect{24, 156, bounds.size.width - 48, 18}, "registerForm.errorFullname");
    error->setText("Full name must be more than 3 characters");
    auto dob = formField(*root, 182, "Birthday", "registerForm.dob");
    auto gender = formField(*root, 238, "Gender", "registerForm.gender");
    auto button = nibparts::add(*root, std::make_shared<CustomButton>(),
                                CGRect{24, 310, bounds.size.width - 48, 44}, "registerForm.button");
    button->setTitle("Register");
    button->setBackgroundColor(palette::red);
    if (screen != nullptr) {
        screen->tfFullname = fullname.get();
        screen->lblErrorFullname = error.get();
        screen->tfDob = dob.get();
        screen->tfGender = gender.get();
        button->addTarget(screen, &RegisterFormViewController::btnRegisterForm, platform::touchUpInside);
    }
    return {root};
}

} // namespace

RegisterFormViewController::RegisterFormViewController() : BaseViewController("RegisterFormViewController") {
    // Later instances find the name registered and keep the first builder, which can serve them
    // because the owner is an argument and not captured.
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeFormViews);
    }
}

void RegisterFormViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupNavigationBar(*this, "Register", false, TypeAnalytic::other);
    setupTextFields();
    setupPickers();
    if (auto* label = lblErrorFullname.get()) {
        label->setHidden(true);
    }
}

void RegisterFormViewController::setupTextFields() {
    // The name field alone gets the delegate here, so the length limit in shouldChangeCharacters
    // is not set on the two picker fields.
    if (auto* field = tfFullname.get()) {
        field->setDelegate(this);
    }
    for (auto* field : {tfDob.get(), tfGender.get()}) {
        if (field != nullptr) {
            setDropdownRightView(*field);
            // A picker has no Return key, so a Done button is added to close it.
            addDoneButtonOnKeyboard(*field);
        }
    }
}

void RegisterFormViewController::setupPickers() {
    datePicker = std::make_shared<platform::UIDatePicker>();
    datePicker->setDatePickerMode(platform::UIDatePickerMode::date);
    datePicker->setBackgroundColor(UIColor::white());
    datePicker->setTextColor(UIColor::black());
    // No birthday later than the moment the pickers were set up can be chosen.
    datePicker->setMaximumDate(platform::Date::now());
    datePicker->addTarget(this, &RegisterFormViewController::handleDatePicker, platform::valueChanged);
    if (auto* field = tfDob.get()) {
        field->setInputView(datePicker);
    }
    genderPicker = std::make_shared<platform::UIPickerView>(CGRect{0, 0, 320, 130});
    genderPicker->setBackgroundColor(UIColor::white());
    genderPicker->setTextColor(UIColor::black());
    genderPicker->setDelegate(this);
    genderPicker->setDataSource(this);
    if (auto* field = tfGender.get()) {
        field->setInputView(genderPicker);
    }
}

void RegisterFormViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Hidden here and shown again in viewWillDisappear; the two must stay paired, or the screens
    // that follow would be left without the bar.
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
    if (!Reachabilitys::isConnectedToNetwork()) {
        showAlertBanner("No internet connection!");
    }
}

void RegisterFormViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
}

void RegisterFormViewController::handleDatePicker() {
    // The same date goes out in two forms: 17 August 1995 reads 17/08/1995 in the field and is
    // kept as 1995-08-17 in dob_, which is what Register passes on.
    const platform::Date date = datePicker ? datePicker->date() : platform::Date::now();
    if (auto* field = tfDob.get()) {
        field->setText(platform::DateFormatter("dd/MM/yyyy").string(date));
    }
    dob_ = platform::DateFormatter("yyyy-MM-dd").string(date);
}

int RegisterFormViewController::numberOfComponents(platform::UIPickerView& picker) {
    (void)picker;
    return 1;
}

int RegisterFormViewController::numberOfRows(platform::UIPickerView& picker, int component) {
    (void)picker, (void)component;
    return static_cast<int>(gender.size());
}

std::optional<std::string> RegisterFormViewController::titleForRow(platform::UIPickerView& picker, int row,
                                                                   int component) {
    (void)picker, (void)component;
    // Tested for below zero first, as the cast would turn -1 into a huge index. didSelectRow
    // relies on the empty result to leave the field alone.
    if (row < 0 || static_cast<std::size_t>(row) >= gender.size()) {
        return std::nullopt;
    }
    return gender[static_cast<std::size_t>(row)];
}

void RegisterFormViewController::didSelectRow(platform::UIPickerView& picker, int row, int component) {
    const auto title = titleForRow(picker, row, component);
    if (auto* field = tfGender.get(); field && title) {
        field->setText(*title);
    }
}

bool RegisterFormViewController::shouldChangeCharacters(platform::UITextField& field,
                                                        platform::TextRange range,
                                                        const std::string& replacement) {
    // Measures the text as it would be after the edit, so replacing five selected characters with
    // five others still works at the limit.
    return platform::characterCount(range.applied(field.text(), replacement)) <= kLongestFullName;
}

void RegisterFormViewController::btnRegisterForm() {
    const std::string fullname = tfFullname ? tfFullname->text() : "";
    // Counted in characters: "Ann" with 3 is refused, "Anna" with 4 passes.
    const std::size_t length = platform::characterCount(fullname);
    // An empty name is accepted; one to three characters are not.
    const bool accepted = length == 0 || length > 3;
    if (auto* label = lblErrorFullname.get()) {
        label->setHidden(accepted);
    }
    // The label is updated before this, so it tells about the name even when there is no router to
    // go on with.
    if (!accepted || !presenter_ || !presenter_->router) {
        return;
    }
    std::string chosenGender = tfGender ? tfGender->text() : "";
    // tolower needs a value in unsigned char's range, hence the lambda's parameter type; a
    // negative char would be undefined behaviour.
    std::transform(chosenGender.begin(), chosenGender.end(), chosenGender.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The values are copied from this reference and not moved, so the presenter still has them for
    // a second press after coming back.
    const RegisterFormInput& opened = presenter_->opened();
    VerifyInput input;
    input.username = opened.username;
    input.password = opened.password;
    input.fullname = fullname;
    input.dob = dob_;
    input.gender = chosenGender;
    input.type = "registration";
    input.phoneCode = opened.phoneCode;
    presenter_->router->goToVerify(std::move(input));
}

} // namespace orvo
