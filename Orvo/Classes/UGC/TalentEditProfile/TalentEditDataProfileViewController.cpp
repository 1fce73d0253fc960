/*
 * Edits one profile datum, chosen by navType, on a single view tree that holds both a text field
 * and a phone field. Loading the view arranges that tree for the kind and fills in the stored
 * value. User name, full name, birthdate and gender are saved through the presenter, while an
 * e-mail address or phone number must first pass an availability check, after which the button,
 * retitled Verify, opens the code screen. The presenter answers through drawSave and drawCheck,
 * which share one notice band and the Save button. Views are looked up and null-checked at each
 * use, and delayed work holds the screen weakly.
 */
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UGC/TalentEditProfile/Model/CountryDialCodes.hpp"
#include "Classes/UGC/TalentEditProfile/ProfileTextCase.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfilePresenter.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/ColorController.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/foundation/Characters.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBarController.hpp"
#include "platform/uikit/UIToolbar.hpp"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <regex>
#include <utility>

namespace orvo {

using platform::CGRect;
using platform::UIColor;
using Kind = TalentEditProfileNavigationType;
using Screen = TalentEditDataProfileViewController;

namespace {

// Serves both as the name given to the base class and as the key the view factory is registered
// under, so the two must stay the same.
constexpr const char* kNibName = "TalentEditDataProfileViewController";
// Top edge of the input row; the rest of the form is placed from it. With 150 the caption sits at
// 126, the help text at 198 and Save at 246.
constexpr double kFieldTop = 150;

UIColor placeholderGrey() {
    return UIColor::rgb255(168, 168, 168);
}

UIColor noticeColor(Screen::NoticeLook look) {
    switch (look) {
    case Screen::NoticeLook::error:
        return UIColor(143.0 / 255, 0, 0, 0.5);
    case Screen::NoticeLook::success:
        return UIColor::rgb255(78, 141, 5);
    // Leaves the switch for the return below, which gives the checking colour and also covers a
    // value outside the enumerators.
    case Screen::NoticeLook::checking:
        break;
    }
    return UIColor(0, 0, 0, 0.5);
}

// Gives nothing both when no profile is stored and when the stored profile has no data, so callers
// need a single test. The store is read again on each call.
std::optional<DataProfileModel> storedData() {
    auto profile = ProfileStore::read();
    return profile ? profile->data : std::nullopt;
}

// Builds the editor's views in code and connects them to the screen that loads them. The text and
// phone rows are both made here, whatever the kind, because navType is only consulted later in
// setupView.
std::vector<std::shared_ptr<platform::UIView>> makeEditorViews(platform::Object* owner) {
    auto* screen = dynamic_cast<Screen*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    auto notice = nibparts::add(*root, std::make_shared<platform::UIView>(), CGRect{0, 96, width, 32},
                                "editData.notice");
    notice->setHidden(true);
    auto noticeLabel = nibparts::add(*notice,
                                     nibparts::label(platform::UIFont::systemFont(12), UIColor::white(), 1,
                                                     platform::NSTextAlignment::center),
                                     CGRect{16, 0, width - 32, 32}, "editData.noticeText");
    auto caption = nibparts::add(*root,
                                 nibparts::label(platform::UIFont::systemFont(13), UIColor::lightGray(), 1,
                                                 platform::NSTextAlignment::left),
                                 CGRect{24, kFieldTop - 24, width - 48, 20}, "editData.caption");
    auto textContainer = nibparts::add(*root, std::make_shared<platform::UIView>(),
                                       CGRect{24, kFieldTop, width - 48, 44}, "editData.textContainer");
    // The field ends 36 short of its container to leave room for the clear button. On a screen 375
    // wide the container is 327, the field covers 0 to 291 and the button 295 to 327.
    auto field = nibparts::add(*textContainer, std::make_shared<platform::UITextField>(),
                               CGRect{0, 0, width - 48 - 36, 44}, "editData.text");
    field->setTextColor(UIColor::white());
    auto clear = nibparts::add(*textContainer, nibparts::button("✕", UIColor::white(), std::nullopt),
                               CGRect{width - 48 - 32, 6, 32, 32}, "editData.clear");
    auto usernameHelp = nibparts::add(*root, std::make_shared<platform::UIView>(),
                                      CGRect{24, kFieldTop + 48, width - 48, 32}, "editData.usernameHelp");
    usernameHelp->setHidden(true);
    auto usernameHelpText =
        nibparts::add(*usernameHelp,
                      nibparts::label(platform::UIFont::systemFont(11), UIColor::lightGray(), 2,
                                      platform::NSTextAlignment::left),
                      CGRect{0, 0, width - 48, 32}, "editData.usernameHelpText");
    usernameHelpText->setText("4 to 16 characters; shown on your short-video profile");
    // Takes the same frame as the text container and starts hidden; setupPhoneNumber swaps the
    // two, so only one should be visible at a time.
    auto phoneContainer = nibparts::add(*root, std::make_shared<platform::UIView>(),
                                        CGRect{24, kFieldTop, width - 48, 44}, "editData.phoneContainer");
    phoneContainer->setHidden(true);
    auto country = nibparts::add(*phoneContainer, std::make_shared<platform::UITextField>(),
                                 CGRect{0, 0, 56, 44}, "editData.country");
    country->setTextColor(UIColor::white());
    // The country field only displays its text. The button added after it with the same frame
    // receives the taps and opens the picker.
    country->setUserInteractionEnabled(false);
    auto countryButton = nibparts::add(*phoneContainer, std::make_shared<platform::UIButton>(),
                                       CGRect{0, 0, 56, 44}, "editData.countryButton");
    auto phone = nibparts::add(*phoneContainer, std::make_shared<platform::UITextField>(),
                               CGRect{64, 0, width - 48 - 64 - 36, 44}, "editData.phone");
    phone->setTextColor(UIColor::white());
    auto phoneClear = nibparts::add(*phoneContainer, nibparts::button("✕", UIColor::white(), std::nullopt),
                                    CGRect{width - 48 - 32, 6, 32, 32}, "editData.phoneClear");
    auto phoneHelp = nibparts::add(*root, std::make_shared<platform::UIView>(),
                                   CGRect{24, kFieldTop + 48, width - 48, 32}, "editData.phoneHelp");
    phoneHelp->setHidden(true);
    auto phoneHelpText = nibparts::add(*phoneHelp,
                                       nibparts::label(platform::UIFont::systemFont(11), UIColor::lightGray(),
                                                       2, platform::NSTextAlignment::left),
                                       CGRect{0, 0, width - 48, 32}, "editData.phoneHelpText");
    phoneHelpText->setText("We will send a code to this number");
    auto save = nibparts::add(*root, nibparts::button("Save", UIColor::white(), palette::red),
                              CGRect{24, kFieldTop + 96, width - 48, 44}, "editData.save");
    // An owner of another type still gets the views, but no outlets are connected.
    if (screen != nullptr) {
        screen->failedSuccessView = notice.get();
        screen->failedSuccessLabel = noticeLabel.get();
        screen->titleTextField = caption.get();
        screen->textFieldContainer = textContainer.get();
        screen->textField = field.get();
        screen->deleteBtn = clear.get();
        screen->usernameHelperTextContainer = usernameHelp.get();
        screen->phoneNumberContainerView = phoneContainer.get();
        screen->countryCodeField = country.get();
        screen->countryCodeBtn = countryButton.get();
        screen->phoneTextField = phone.get();
        screen->deletePhoneBtn = phoneClear.get();
        screen->helperPhoneText = phoneHelp.get();
        screen->saveBtn = save.get();
    }
    return {root};
}

} // namespace

TalentEditDataProfileViewController::TalentEditDataProfileViewController()
    : platform::UIViewController(kNibName) {
    // The factory is registered by the first editor made and reused by later ones. It has to be in
    // place before the view loads, which is why the constructor sees to it.
    if (!platform::UINib::exists(kNibName)) {
        platform::UINib::registerNib(kNibName, makeEditorViews);
    }
    const auto data = storedData();
    // The code is put directly in front of the national number, so the fallback carries no "+":
    // "62" and "8123456789" give "628123456789".
    phoneCode = data && data->phoneCode ? *data->phoneCode : "62";
}

// The order is relied on by setupGender, which selects row 0 for male and row 1 for female. The
// chosen title goes into the field and is lower-cased when saved.
const std::vector<std::string>& TalentEditDataProfileViewController::genderItems() {
    static const std::vector<std::string> items = {"Male", "Female"};
    return items;
}

void TalentEditDataProfileViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    setupView();
    setupActions();
}

// Runs on each appearance, not just on load, so the tab bar is hidden again after a pushed screen
// is popped.
void TalentEditDataProfileViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
}

// Titles the navigation bar and hands over to the setup for the kind. Without a navType the views
// stay as the factory made them, and saveTapped does nothing either.
void TalentEditDataProfileViewController::setupView() {
    if (!navType) {
        return;
    }
    // Each kind lists its caption, placeholder, length limit and the rule that turns Save on. For
    // the user name the limit of 16 and the rule n > 3 together give the 4 to 16 characters
    // promised in the help text.
    static const TextKind username{"Username", "insert username", 16, [](std::size_t n) { return n > 3; }};
    static const TextKind fullname{"Full Name", "insert full name", 24, [](std::size_t n) { return n >= 1; }};
    const auto data = storedData();
    switch (*navType) {
    case Kind::Username:
        setupNavigationBar(*this, "Username", false, TypeAnalytic::other);
        setupText(username, data ? data->nickname : std::nullopt);
        break;
    case Kind::Fullname:
        setupNavigationBar(*this, "Fullname", false, TypeAnalytic::other);
        // displayName is not optional, so it is wrapped to give both branches the type setupText
        // takes.
        setupText(fullname, data ? std::optional<std::string>(data->displayName) : std::nullopt);
        break;
    case Kind::Birthdate:
        setupNavigationBar(*this, "Birthdate", false, TypeAnalytic::other);
        setupBirthdate();
        break;
    case Kind::Gender:
        setupNavigationBar(*this, "Gender", false, TypeAnalytic::other);
        setupGender();
        break;
    case Kind::PhoneNumber:
        setupNavigationBar(*this, "Phone Number", false, TypeAnalytic::other);
        setupPhoneNumber();
        break;
    case Kind::Email:
        setupNavigationBar(*this, "Email", false, TypeAnalytic::other);
        setupEmail();
        break;
    default:
        break;
    }
}

void TalentEditDataProfileViewController::setupText(const TextKind& kind, std::optional<std::string> stored) {
    auto* field = textField.get();
    if (field == nullptr) {
        return;
    }
    if (auto* caption = titleTextField.get()) {
        caption->setText(kind.caption);
    }
    field->setAttributedPlaceholder(
        platform::NSAttributedString(kind.placeholder, {std::nullopt, placeholderGrey(), std::nullopt}));
    if (navType == Kind::Username) {
        if (auto* help = usernameHelperTextContainer.get()) {
            help->setHidden(false);
        }
    }
    // The stored text goes in before the two calls below, since both read the field once straight
    // away. The limit comes first so that the Save rule counts the text that is really left in the
    // field.
    field->setText(stored.value_or(""));
    limitLength(*field, kind.limit);
    followSaveRule(*field, kind.saveWhen);
}

// Keeps a field within `limit` characters by going back to the last text that fitted, rather than
// cutting the new one. With a limit of 15, pasting 20 characters over "0812" brings "0812" back.
void TalentEditDataProfileViewController::limitLength(platform::UITextField& field, std::size_t limit) {
    // Held through a shared pointer because the closure is copied into the field's action; the
    // copies must see the same last accepted text.
    auto accepted = std::make_shared<std::string>();
    auto fold = [accepted, limit](platform::UITextField& changed) {
        if (platform::characterCount(changed.text()) <= limit) {
            *accepted = changed.text();
        } else {
            changed.setText(*accepted);
        }
    };
    // Records the text already shown. Without this call the first edit that is too long would fall
    // back to an empty string instead of the stored value.
    fold(field);
    field.addAction(platform::editingDidBegin | platform::editingChanged | platform::editingDidEnd,
                    [fold](platform::UIControl& sender) {
                        if (auto* changed = dynamic_cast<platform::UITextField*>(&sender)) {
                            fold(*changed);
                        }
                    });
}

// Ties the Save button to the number of characters in the field. The button is touched only when
// the rule's result changes: for a user name, going from "abc" to "abcd" turns Save on, and
// "abcde" makes no further call.
void TalentEditDataProfileViewController::followSaveRule(platform::UITextField& field,
                                                         std::function<bool(std::size_t)> rule) {
    auto last = std::make_shared<bool>(false);
    // Brings the button in line with `last`, so that the first true result counts as a change.
    setSaveEnabled(false);
    // The closure lives in the field's action, so it looks the screen up on each event instead of
    // keeping it alive or assuming that it still exists.
    platform::WeakRef<Screen> self(this);
    auto apply = [self, last, rule = std::move(rule)](const platform::UITextField& changed) {
        const bool enabled = rule(platform::characterCount(changed.text()));
        auto* screen = self.get();
        if (screen != nullptr && enabled != *last) {
            *last = enabled;
            screen->setSaveEnabled(enabled);
        }
    };
    // Applies the rule to the text already in the field, so a valid stored name can be saved
    // without an edit.
    apply(field);
    field.addAction(platform::editingDidBegin | platform::editingChanged | platform::editingDidEnd,
                    [apply](platform::UIControl& sender) {
                        if (auto* changed = dynamic_cast<platform::UITextField*>(&sender)) {
                            apply(*changed);
                        }
                    });
}

// Bar above the date and gender pickers, which have no return key to end editing with. The
// flexible space pushes Done to the far end.
std::shared_ptr<platform::UIView> TalentEditDataProfileViewController::doneToolbar() {
    auto toolbar = std::make_shared<platform::UIToolbar>();
    toolbar->setBarStyle(platform::UIBarStyle::black);
    toolbar->setTranslucent(true);
    toolbar->setTintColor(palette::darkGrey);
    toolbar->setBarTintColor(palette::darkGrey);
    auto done = std::make_shared<platform::UIBarButtonItem>("Done", platform::UIBarButtonItemStyle::plain);
    platform::WeakRef<Screen> self(this);
    done->setAction([self](platform::UIBarButtonItem&) {
        if (auto* screen = self.get()) {
            screen->DoneToolbarBtnDidPressed();
        }
    });
    toolbar->setItems(
        {std::make_shared<platform::UIBarButtonItem>(platform::UIBarButtonSystemItem::flexibleSpace), done});
    toolbar->sizeToFit();
    return toolbar;
}

void TalentEditDataProfileViewController::addDownArrow(platform::UITextField& field) {
    auto holder = std::make_shared<platform::UIView>(CGRect{0, 0, 24, 24});
    // A glyph stands for the arrow artwork, which is not bundled here.
    auto arrow = std::make_shared<platform::UIButton>(CGRect{0, 0, 24, 24});
    arrow->setTitle("▾");
    arrow->setTitleColor(UIColor::white(0.8));
    arrow->setClipsToBounds(true);
    // The field owns the arrow through its right view, so the arrow's action refers back weakly to
    // avoid a cycle.
    platform::WeakRef<platform::UITextField> target(&field);
    // The button takes the tap that would otherwise reach the field, so it passes the focus on,
    // and that brings up the picker.
    arrow->addAction(platform::touchUpInside, [target](platform::UIControl&) {
        if (auto* input = target.get()) {
            input->becomeFirstResponder();
        }
    });
    holder->addSubview(arrow);
    field.setRightView(holder);
    field.setRightViewMode(platform::UITextFieldViewMode::always);
}

void TalentEditDataProfileViewController::setupBirthdate() {
    auto* field = textField.get();
    if (field == nullptr) {
        return;
    }
    if (auto* caption = titleTextField.get()) {
        caption->setText("Birthdate");
    }
    field->setAttributedPlaceholder(
        platform::NSAttributedString("insert birthdate", {std::nullopt, placeholderGrey(), std::nullopt}));
    if (auto* clear = deleteBtn.get()) {
        clear->setHidden(true);
    }
    widthDeleteBtn = 0;
    addDownArrow(*field);
    // Set up while the field is still blank, so Save starts off even with a stored date; the rule
    // is applied again when editing begins or ends.
    followSaveRule(*field, [](std::size_t n) { return n > 1; });
    datePicker = std::make_shared<platform::UIDatePicker>();
    datePicker->setDatePickerMode(platform::UIDatePickerMode::date);
    datePicker->setBackgroundColor(palette::darkGrey);
    datePicker->setTintColor(palette::darkGrey);
    datePicker->setTextColor(platform::UIColor::white());
    // Keeps dates after the current one from being picked.
    datePicker->setMaximumDate(platform::Date::now());
    // The picker replaces the keyboard, so the text normally comes from showPickedDate in the one
    // format that saveTapped can parse.
    field->setInputView(datePicker);
    field->setInputAccessoryView(doneToolbar());
    const auto data = storedData();
    if (data && data->dob) {
        const platform::Date stored{static_cast<double>(*data->dob)};
        field->setText(showBirthDate(stored));
        // Opens the picker on the date shown in the field. With no stored date the field stays
        // blank until the picker reports a change.
        datePicker->setDate(stored);
    } else {
        field->setText("");
    }
    datePicker->addTarget(this, &Screen::showPickedDate, platform::valueChanged);
}

void TalentEditDataProfileViewController::showPickedDate() {
    if (auto* field = textField.get(); field != nullptr && datePicker) {
        field->setText(showBirthDate(datePicker->date()));
    }
}

// saveTapped parses the field with this same pattern, so the two must change together.
std::string TalentEditDataProfileViewController::showBirthDate(platform::Date date) {
    return platform::DateFormatter("dd MMMM yyyy").string(date);
}

void TalentEditDataProfileViewController::setupGender() {
    auto* field = textField.get();
    if (field == nullptr) {
        return;
    }
    if (auto* caption = titleTextField.get()) {
        caption->setText("Gender");
    }
    field->setAttributedPlaceholder(
        platform::NSAttributedString("insert gender", {std::nullopt, placeholderGrey(), std::nullopt}));
    if (auto* clear = deleteBtn.get()) {
        clear->setHidden(true);
    }
    widthDeleteBtn = 0;
    addDownArrow(*field);
    // As for the birthdate, the rule first sees a blank field, and Save waits for an editing
    // event.
    followSaveRule(*field, [](std::size_t n) { return n >= 1; });
    genderPicker = std::make_shared<platform::UIPickerView>();
    genderPicker->setBackgroundColor(palette::darkGrey);
    genderPicker->setTintColor(palette::darkGrey);
    genderPicker->setTextColor(platform::UIColor::white());
    field->setInputView(genderPicker);
    field->setInputAccessoryView(doneToolbar());
    const auto data = storedData();
    const auto stored = data ? data->gender : std::nullopt;
    // A stored "male" is shown as "Male", the way the picker's rows are written.
    field->setText(stored && !stored->empty() ? capitalisedFirst(*stored) : "");
    genderPicker->setDataSource(this);
    genderPicker->setDelegate(this);
    // The rows are loaded before one is selected, since a picker without rows has nothing to
    // select.
    genderPicker->reloadAllComponents();
    if (stored) {
        // The comparison ignores case. Any other stored value still shows in the field but selects
        // no row.
        const auto lower = lowercased(*stored);
        if (lower == "male") {
            genderPicker->selectRow(0, 0, true);
        } else if (lower == "female") {
            genderPicker->selectRow(1, 0, true);
        }
    }
}

int TalentEditDataProfileViewController::numberOfComponents(platform::UIPickerView&) {
    return 1;
}

int TalentEditDataProfileViewController::numberOfRows(platform::UIPickerView&, int) {
    return static_cast<int>(genderItems().size());
}

// `at` throws for a row outside the list, so numberOfRows has to keep reporting the size of the
// same list.
std::optional<std::string> TalentEditDataProfileViewController::titleForRow(platform::UIPickerView&, int row,
                                                                            int) {
    return genderItems().at(static_cast<std::size_t>(row));
}

// Only a picked row changes the field. Opening the picker and pressing Done leaves a blank gender
// blank, and Save stays off.
void TalentEditDataProfileViewController::didSelectRow(platform::UIPickerView&, int row, int) {
    if (auto* field = textField.get()) {
        field->setText(genderItems().at(static_cast<std::size_t>(row)));
    }
}

// Prepares the e-mail field. No length rule is attached, because here the button follows the
// availability check and not the number of characters.
void TalentEditDataProfileViewController::setupEmail() {
    auto* field = textField.get();
    if (field == nullptr) {
        return;
    }
    if (auto* caption = titleTextField.get()) {
        caption->setText("Email");
    }
    field->setAttributedPlaceholder(
        platform::NSAttributedString("insert email", {std::nullopt, placeholderGrey(), std::nullopt}));
    const auto data = storedData();
    field->setText(data && data->email ? *data->email : "");
    if (auto* save = saveBtn.get()) {
        save->setTitle("Verify");
    }
    // A stored address does not turn Verify on; the text has to be edited and pass a check first.
    setSaveEnabled(false);
    field->addTarget(this, &Screen::validateEmail, platform::editingChanged);
}

// Runs on each edit. Verify goes off and the awaited check is forgotten before anything else, so a
// late answer for the previous text cannot turn the button on for the new one.
void TalentEditDataProfileViewController::validateEmail() {
    setSaveEnabled(false);
    if (presenter) {
        presenter->forgetPendingCheck();
    }
    const std::string text = textOf(textField);
    if (text.empty()) {
        showNotice("*Invalid Email", NoticeLook::error);
        return;
    }
    static const std::regex pattern(R"([A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,64})");
    if (std::regex_match(text, pattern)) {
        checkingEmail();
    }
}

void TalentEditDataProfileViewController::checkingEmail() {
    if (presenter) {
        presenter->checkEmail(textOf(textField));
    }
}

// Swaps the text row for the phone row and fills in the stored number and country. As with e-mail,
// Verify starts off and only a passed check turns it on.
void TalentEditDataProfileViewController::setupPhoneNumber() {
    if (auto* container = textFieldContainer.get()) {
        container->setHidden(true);
    }
    if (auto* container = phoneNumberContainerView.get()) {
        container->setHidden(false);
    }
    if (auto* help = helperPhoneText.get()) {
        help->setHidden(false);
    }
    auto* phone = phoneTextField.get();
    if (phone == nullptr) {
        return;
    }
    phone->setKeyboardType(platform::UIKeyboardType::phonePad);
    phone->setAttributedPlaceholder(
        platform::NSAttributedString("8123456789", {std::nullopt, placeholderGrey(), std::nullopt}));
    const auto data = storedData();
    phone->setText(data && data->phoneNumber ? *data->phoneNumber : "");
    if (auto* country = countryCodeField.get()) {
        country->setText(countryShownForPhoneCode(phoneCode));
    }
    std::cout << "profile?.data?.phoneCode " << (data && data->phoneCode ? *data->phoneCode : "") << "\n";
    if (auto* save = saveBtn.get()) {
        save->setTitle("Verify");
    }
    setSaveEnabled(false);
    phone->addTarget(this, &Screen::validatePhoneNumber, platform::editingChanged);
    // Comes after the stored number is set, so that number becomes the first accepted text.
    limitLength(*phone, 15);
}

// Follows the same order as validateEmail: button off, old check forgotten, then the new text
// judged. An empty number shows the error, one to three characters wait, and four or more are
// checked. The count includes a leading zero.
void TalentEditDataProfileViewController::validatePhoneNumber() {
    setSaveEnabled(false);
    if (presenter) {
        presenter->forgetPendingCheck();
    }
    const std::size_t length = platform::characterCount(textOf(phoneTextField));
    if (length == 0) {
        showNotice("*Invalid Phone", NoticeLook::error);
    } else if (length > 3) {
        checkingPhoneNumber();
    }
}

void TalentEditDataProfileViewController::checkingPhoneNumber() {
    if (presenter) {
        // With code "62" and the text "0812", the check asks for "62812".
        presenter->checkPhone(phoneCode + withoutLeadingZero(textOf(phoneTextField)));
    }
}

void TalentEditDataProfileViewController::countryCodeTapped() {
    if (presenter) {
        presenter->openCountryCode(this);
    }
}

// Takes the picker's choice: `code` is what the country field shows, while the dialling code,
// stripped of "+", is kept for requests, so "+62" becomes "62". The full number has changed
// without an edit to the phone field, so the check is asked again here; drawing it as loading
// turns Verify off until the answer.
void TalentEditDataProfileViewController::didSelectCode(const std::string& code,
                                                        const std::string& dialCode) {
    if (auto* country = countryCodeField.get()) {
        country->setText(code);
    }
    std::string plain = dialCode;
    plain.erase(std::remove(plain.begin(), plain.end(), '+'), plain.end());
    phoneCode = plain;
    if (presenter) {
        // Checked as it will be verified and saved: the dialling code without "+".
        presenter->checkPhone(phoneCode + withoutLeadingZero(textOf(phoneTextField)));
    }
}

// Connects the buttons of both rows whatever the kind is; those in the hidden row receive no
// touches.
void TalentEditDataProfileViewController::setupActions() {
    if (auto* save = saveBtn.get()) {
        save->addTarget(this, &Screen::saveTapped, platform::touchUpInside);
    }
    if (auto* clear = deleteBtn.get()) {
        clear->addTarget(this, &Screen::clearField, platform::touchUpInside);
    }
    if (auto* clear = deletePhoneBtn.get()) {
        clear->addTarget(this, &Screen::clearPhoneField, platform::touchUpInside);
    }
    if (auto* country = countryCodeBtn.get()) {
        country->addTarget(this, &Screen::countryCodeTapped, platform::touchUpInside);
    }
}

// Ending editing also sends the field's end event, which applies the Save rule to a text that a
// picker filled in.
void TalentEditDataProfileViewController::DoneToolbarBtnDidPressed() {
    if (auto* root = viewIfLoaded()) {
        root->endEditing(true);
    }
}

// Sends the datum by one of two routes: a direct save for most kinds, or the code screen for an
// e-mail address or phone number, where nothing is saved from here. It needs both a presenter and
// a navType.
void TalentEditDataProfileViewController::saveTapped() {
    if (!presenter || !navType) {
        return;
    }
    const std::string text = textOf(textField);
    switch (*navType) {
    case Kind::Birthdate: {
        // Turns the displayed date into the form sent to the service: "05 March 1990" becomes
        // "1990-03-05". Text that does not parse is sent as an empty string.
        const auto date = platform::DateFormatter("dd MMMM yyyy").date(text);
        presenter->saveProfileData(date ? platform::DateFormatter("yyyy-MM-dd").string(*date) : "",
                                   Kind::Birthdate);
        break;
    }
    case Kind::Gender:
        presenter->saveProfileData(lowercased(text), Kind::Gender);
        break;
    case Kind::Email:
        // The address serves as both the username and the new value, and the phone code stays
        // empty.
        presenter->openVerify(lowercased(text), lowercased(text), "", Kind::Email);
        break;
    case Kind::PhoneNumber: {
        const std::string number = withoutLeadingZero(textOf(phoneTextField));
        // The username is the full number and the value only the national part: "08123456789" with
        // code "62" gives "628123456789" and "8123456789".
        presenter->openVerify(phoneCode + number, number, phoneCode, Kind::PhoneNumber);
        break;
    }
    default:
        // User name and full name go out exactly as typed.
        presenter->saveProfileData(text, *navType);
        break;
    }
}

// Setting a text from code does not send an editing-changed event in UIKit, so validateEmail is
// not counted on here: the notice, the forgotten check and the disabled button are done directly.
void TalentEditDataProfileViewController::clearField() {
    if (navType == Kind::Email) {
        showNotice("*Invalid Email", NoticeLook::error);
    }
    if (auto* field = textField.get()) {
        field->setText("");
    }
    if (presenter) {
        presenter->forgetPendingCheck();
    }
    setSaveEnabled(false);
}

void TalentEditDataProfileViewController::clearPhoneField() {
    showNotice("*Invalid Phone Number", NoticeLook::error);
    if (auto* phone = phoneTextField.get()) {
        phone->setText("");
    }
    // An answer still on its way for the erased number must not turn Verify on over an empty
    // field.
    if (presenter) {
        presenter->forgetPendingCheck();
    }
    setSaveEnabled(false);
}

// Off means half transparent and deaf to touches; the button's own enabled flag is not used.
void TalentEditDataProfileViewController::setSaveEnabled(bool enabled) {
    if (auto* save = saveBtn.get()) {
        save->setAlpha(enabled ? 1.0 : 0.5);
        save->setUserInteractionEnabled(enabled);
    }
}

// Shows a text in the band shared by validation, checks and saves, replacing what was there. It
// sets no timer, so a notice that should go away needs afterNotice as well.
void TalentEditDataProfileViewController::showNotice(const std::string& text, NoticeLook look) {
    if (auto* label = failedSuccessLabel.get()) {
        label->setText(text);
    }
    if (auto* band = failedSuccessView.get()) {
        band->setBackgroundColor(noticeColor(look));
        band->setHidden(false);
    }
}

void TalentEditDataProfileViewController::hideNotice() {
    if (auto* band = failedSuccessView.get(); band != nullptr && !band->isHidden()) {
        band->setHidden(true);
    }
}

void TalentEditDataProfileViewController::leaveWithFade() {
    if (auto* navigation = navigationController()) {
        // The fade is attached before the pop, and the pop itself is not animated, so the usual
        // slide does not run on top of it.
        addViewTransition(*navigation, "fade", kFadeSeconds);
        navigation->popViewController(false);
    }
}

// Runs `step` once the notice time is over. The screen may be closed in the meantime, so it is
// held weakly and the step is skipped when it is gone.
void TalentEditDataProfileViewController::afterNotice(std::function<void(Screen&)> step) {
    platform::RunLoop::main().asyncAfter(kNoticeSeconds,
                                         [self = platform::WeakRef<Screen>(this), step = std::move(step)] {
                                             if (auto* screen = self.get()) {
                                                 step(*screen);
                                             }
                                         });
}

void TalentEditDataProfileViewController::drawSave(const LoadState<std::string>& save) {
    // Runs for each state, not just loading, and leaves the field disabled. It must therefore come
    // before showFailure, which enables the field again; the other way round, a failed save would
    // lock the field.
    showSaveLoading(save.isLoading());
    if (const std::string* text = save.value()) {
        showSaveSuccess(*text);
    } else if (const std::string* failure = save.failure()) {
        showFailure(*failure);
    }
}

void TalentEditDataProfileViewController::drawCheck(const LoadState<std::string>& check) {
    if (check.isLoading()) {
        showCheckLoading();
    } else if (const std::string* text = check.value()) {
        showCheckSuccess(*text);
    } else if (const std::string* failure = check.failure()) {
        showFailure(*failure);
    }
}

void TalentEditDataProfileViewController::showSaveLoading(bool loading) {
    if (auto* root = viewIfLoaded()) {
        root->endEditing(true);
    }
    setSaveEnabled(false);
    if (auto* field = textField.get()) {
        field->setEnabled(false);
    }
    // Showing and hiding the overlay are both posted to the main run loop, so they take the same
    // path and a hide does not overtake the show it ends.
    platform::RunLoop::main().async([self = platform::WeakRef<Screen>(this), loading] {
        if (auto* screen = self.get()) {
            showLoading(*screen, loading);
        }
    });
}

// Shows the band without a timer, so it stays up until the answer replaces it. The wording depends
// on the kind, and the other kinds keep the label's text.
void TalentEditDataProfileViewController::showCheckLoading() {
    setSaveEnabled(false);
    if (auto* label = failedSuccessLabel.get()) {
        if (navType == Kind::Email) {
            label->setText("*Your Email availability is checking…");
        } else if (navType == Kind::PhoneNumber) {
            label->setText("*Your Phone availability is checking…");
        }
    }
    if (auto* band = failedSuccessView.get()) {
        band->setBackgroundColor(noticeColor(NoticeLook::checking));
        band->setHidden(false);
    }
}

void TalentEditDataProfileViewController::showCheckSuccess(const std::string& message) {
    // For e-mail and phone number this is the one place that turns the button on. The presenter
    // has already dropped answers for older texts.
    setSaveEnabled(true);
    showNotice(message, NoticeLook::success);
    afterNotice([](Screen& screen) { screen.hideNotice(); });
}

void TalentEditDataProfileViewController::showSaveSuccess(const std::string& message) {
    showNotice(message, NoticeLook::success);
    setSaveEnabled(false);
    if (auto* field = textField.get()) {
        // Keeps the text fixed while the notice shows, since the screen leaves right after it.
        field->setEnabled(false);
    }
    afterNotice([](Screen& screen) { screen.leaveWithFade(); });
}

// Serves both a failed save and a failed check. The button stays off, so a refused address or
// number cannot go on to the code screen.
void TalentEditDataProfileViewController::showFailure(const std::string& message) {
    showNotice(message, NoticeLook::error);
    setSaveEnabled(false);
    if (auto* field = textField.get()) {
        // Undoes the lock set by showSaveLoading; after a failed check the field was not locked
        // and this changes nothing.
        field->setEnabled(true);
    }
    afterNotice([](Screen& screen) { screen.hideNotice(); });
}

// Drops one leading zero, because the dialling code goes in its place: "0812" gives "812", "00812"
// gives "0812", and an empty text stays empty.
std::string TalentEditDataProfileViewController::withoutLeadingZero(const std::string& number) {
    return !number.empty() && number.front() == '0' ? number.substr(1) : number;
}

// A field that is gone reads as empty text, so callers handle it like blank input.
std::string
TalentEditDataProfileViewController::textOf(const platform::WeakRef<platform::UITextField>& field) const {
    const auto* input = field.get();
    return input != nullptr ? input->text() : "";
}

} // namespace orvo
