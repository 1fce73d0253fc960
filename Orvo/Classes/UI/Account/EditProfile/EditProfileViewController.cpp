/*
 * Builds the older profile editor's views in code, fills them from the stored profile and passes
 * the user's edits to the presenter. The constructor registers the view builder, which connects
 * the outlets and wires the buttons when the interface is loaded. viewDidLoad then creates the
 * presenter and draws what is stored, and each appearance asks for fresh locations and a fresh
 * profile. Answers return through the view callbacks at the end, which redraw from the presenter's
 * state or show an alert. Gender, date and location are chosen with pickers that take the
 * keyboard's place.
 */
#include "Classes/UI/Account/EditProfile/EditProfileViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomProfileTextField.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/CustomView/ProfilePhotoPick.hpp"
#include "Classes/UI/Account/EditProfile/EditProfilePresenter.hpp"
#include "Classes/UI/Account/OtpEditProfile/OtpEditProfileViewController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIDatePicker.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <cctype>
#include <cstdio>

namespace orvo {

using platform::CGRect;
using platform::UIColor;
using platform::UIFont;

namespace {

// Counted in bytes of the field's std::string and applied to the text as it would be after an
// edit, in shouldChangeCharacters.
constexpr std::size_t kLongestPhone = 15;
// Below the status and navigation bars.
constexpr double kLegacyTop = 100;

// Adds a 16-point title with a 32-point field directly below and returns the field, which alone
// carries the id. The field stops at width - 96 to leave room for the mark and button: at width
// 375 it spans 24 to 279, the mark 283 to 291 and the button 295 to 351.
std::shared_ptr<CustomProfileTextField> legacyField(platform::UIView& root, const char* title, double top,
                                                    double width, const std::string& id) {
    auto label = nibparts::add(
        root,
        nibparts::label(UIFont::systemFont(12), UIColor::lightGray(), 1, platform::NSTextAlignment::left),
        CGRect{24, top, width - 48, 16});
    label->setText(title);
    auto field = nibparts::add(root, std::make_shared<CustomProfileTextField>(),
                               CGRect{24, top + 16, width - 120, 32}, id);
    field->setTextColor(UIColor::white());
    return field;
}

// The line sits 50 points below its row's top. For the e-mail row at offset 100, the field ends at
// 148, the error spans 150 to 164 and the phone row begins at 168. Rows without an error line are
// 54 points apart instead of 68.
std::shared_ptr<platform::UILabel> legacyError(platform::UIView& root, const char* text, double top,
                                               double width, const std::string& id) {
    auto error = nibparts::add(
        root, nibparts::label(UIFont::systemFont(11), palette::red, 1, platform::NSTextAlignment::left),
        CGRect{24, top, width - 48, 14}, id);
    error->setText(text);
    return error;
}

std::vector<std::shared_ptr<platform::UIView>> makeLegacyEditProfileViews(platform::Object* owner) {
    // Another kind of owner gives null here. The views are then still built and returned, but no
    // outlets or button actions are set.
    auto* screen = dynamic_cast<EditProfileViewController*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    auto avatarArea = nibparts::add(*root, std::make_shared<platform::UIView>(),
                                    CGRect{24, kLegacyTop + 16, 72, 72}, "legacyProfile.avatarArea");
    auto avatar = nibparts::add(*avatarArea, std::make_shared<platform::UIImageView>(), CGRect{0, 0, 72, 72},
                                "legacyProfile.avatar");
    avatar->setBackgroundColor(UIColor::white(70.0 / 255));
    auto name = nibparts::add(
        *root,
        nibparts::label(UIFont::boldSystemFont(16), UIColor::white(), 1, platform::NSTextAlignment::left),
        CGRect{108, kLegacyTop + 40, width - 132, 24}, "legacyProfile.name");
    auto email = legacyField(*root, "Email", kLegacyTop + 100, width, "legacyProfile.email");
    // The mark and the Verify button share a centre line: 122 + 4 and 114 + 12 both lie 126 below
    // kLegacyTop.
    auto emailMark = nibparts::add(*root, std::make_shared<platform::UIView>(),
                                   CGRect{width - 92, kLegacyTop + 122, 8, 8});
    emailMark->setBackgroundColor(palette::red);
    auto verify = nibparts::add(*root, std::make_shared<CustomButton>(),
                                CGRect{width - 80, kLegacyTop + 114, 56, 24}, "legacyProfile.verifyEmail");
    verify->setTitle("Verify", platform::UIControlState::normal);
    auto emailError = legacyError(*root, "Your email is not confirmed", kLegacyTop + 150, width,
                                  "legacyProfile.email.error");
    auto phone = legacyField(*root, "Phone Number", kLegacyTop + 168, width, "legacyProfile.phone");
    auto phoneMark = nibparts::add(*root, std::make_shared<platform::UIView>(),
                                   CGRect{width - 92, kLegacyTop + 190, 8, 8});
    phoneMark->setBackgroundColor(palette::red);
    auto verifyPhone =
        nibparts::add(*root, std::make_shared<CustomButton>(), CGRect{width - 80, kLegacyTop + 182, 56, 24},
                      "legacyProfile.verifyPhone");
    verifyPhone->setTitle("Verify", platform::UIControlState::normal);
    auto phoneError = legacyError(*root, "Your phone number is not verified", kLegacyTop + 218, width,
                                  "legacyProfile.phone.error");
    auto fullName = legacyField(*root, "Full Name", kLegacyTop + 236, width, "legacyProfile.fullName");
    auto birth = legacyField(*root, "Date of Birth", kLegacyTop + 290, width, "legacyProfile.dob");
    auto genderField = legacyField(*root, "Gender", kLegacyTop + 344, width, "legacyProfile.gender");
    auto locationField = legacyField(*root, "Location", kLegacyTop + 398, width, "legacyProfile.location");
    auto save = nibparts::add(*root, nibparts::button("Save", UIColor::white(), palette::red),
                              CGRect{24, kLegacyTop + 464, width - 48, 44}, "legacyProfile.save");
    if (screen != nullptr) {
        // The values are matched to EditProfileOutlets by position, so this order must follow the
        // struct's. Two fields of the same type could be swapped without a compile error. The
        // outlets are weak, so it is the view tree under the returned root that keeps the views
        // alive.
        screen->connect({avatarArea.get(), avatar.get(), name.get(), email.get(), emailMark.get(),
                         verify.get(), emailError.get(), phone.get(), phoneMark.get(), verifyPhone.get(),
                         phoneError.get(), fullName.get(), birth.get(), genderField.get(),
                         locationField.get()});
        // The buttons belong to the screen's own views, so a strong reference in their actions
        // would form a cycle. The weak one is checked on each tap.
        platform::WeakRef<EditProfileViewController> self(screen);
        auto wire = [self](platform::UIButton& button, void (EditProfileViewController::*action)()) {
            button.addAction(platform::touchUpInside, [self, action](platform::UIControl&) {
                if (auto* target = self.get()) {
                    (target->*action)();
                }
            });
        };
        wire(*save, &EditProfileViewController::saveProfile);
        wire(*verify, &EditProfileViewController::verifyEmail);
        wire(*verifyPhone, &EditProfileViewController::verifyPhoneNumber);
    }
    return {root};
}

// Accepts null because outlets are weak and may be unset or already gone. The flag is inverted,
// since views store hidden rather than shown.
void setShown(platform::UIView* view, bool shown) {
    if (view != nullptr) {
        view->setHidden(!shown);
    }
}

void makeAvatarRound(platform::UIView& view) {
    // Half the width makes a circle only for a square view: the 72 by 72 avatar gets a radius of
    // 36. Clipping is needed for the image itself to follow the rounded corners. Repeating the
    // call changes nothing further.
    view.layer()->setCornerRadius(view.frame().size.width / 2);
    view.setClipsToBounds(true);
    view.layer()->setBorderWidth(1);
    view.layer()->setBorderColor(UIColor::white());
}

bool startsWith(const std::string& text, const char* prefix) {
    // Searching backwards from position 0 allows a match only at the very start, so the rest of
    // the text is not scanned. A text shorter than the prefix gives npos and therefore false.
    return text.rfind(prefix, 0) == 0;
}

} // namespace

EditProfileViewController::EditProfileViewController() : BaseViewController("EditProfileViewController") {
    // The builder is registered by name, and later instances find it already there. That works
    // because it captures nothing and learns which screen to connect from its owner argument.
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeLegacyEditProfileViews);
    }
    validPickerView_ = std::make_shared<platform::UIPickerView>();
    validLocationPickerView_ = std::make_shared<platform::UIPickerView>();
}

void EditProfileViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The presenter must exist and have read the store before drawProfile, which otherwise returns
    // early. The screen width is set first as well, because it becomes part of the photo's
    // address. The user thus sees the stored values while the requests are still running.
    presenter = std::make_shared<EditProfilePresenter>(this);
    widhtScreen_ = platform::UIScreen::main().bounds().size.width;
    presenter->readStoredProfile();
    drawProfile();
    setupPickers();
    if (auto* area = outlets_.AvatarView.get()) {
        auto tap = std::make_shared<platform::UITapGestureRecognizer>();
        // The recognizer is held by a view of this screen, so its action keeps only a weak
        // reference back.
        platform::WeakRef<EditProfileViewController> self(this);
        tap->addAction([self](platform::UIGestureRecognizer&) {
            if (auto* screen = self.get()) {
                screen->didClickAvatar();
            }
        });
        area->setUserInteractionEnabled(true);
        area->addGestureRecognizer(tap);
    }
}

void EditProfileViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    setupNavigationBar(*this, "Edit Profile", false, TypeAnalytic::editProfile);
    // This runs on each appearance, including the return from the phone code screen, so a number
    // verified there can show as verified once the fresh profile arrives.
    if (presenter) {
        presenter->getLocation();
        presenter->getUserProfile();
    }
}

void EditProfileViewController::setupPickers() {
    validPickerView_->setDataSource(this);
    validPickerView_->setDelegate(this);
    // The tags tell the pickers apart in rowsOf and didSelectRow: 1 means gender, and any other
    // value is treated as location.
    validPickerView_->setTag(1);
    validLocationPickerView_->setDataSource(this);
    validLocationPickerView_->setDelegate(this);
    validLocationPickerView_->setTag(2);
    // As their delegate, this screen gives these three fields a picker when editing begins and
    // refuses typed text. The phone field's delegate is set in drawProfile.
    for (auto* field : {outlets_.tvDateOfBirth.get(), outlets_.tvGender.get(), outlets_.tvLocation.get()}) {
        if (field != nullptr) {
            field->setDelegate(this);
        }
    }
}

void EditProfileViewController::drawProfile() {
    // Set before the early return below, so the length limit on the phone number holds even when
    // no profile is stored.
    if (auto* phone = outlets_.tvPhoneNumber.get()) {
        phone->setDelegate(this);
    }
    if (!presenter || !presenter->state().shown) {
        return;
    }
    const EditProfileState& state = presenter->state();
    const ProfileModel& profile = *state.shown;
    // An empty model stands in for a profile without data, so the drawing below needs no further
    // null checks. It gives blank fields, both rows pending and \"62\" as the phone text.
    const DataProfileModel none;
    const DataProfileModel& data = profile.data ? *profile.data : none;
    if (auto* label = outlets_.displayNameLbl.get()) {
        label->setText(data.displayName);
    }
    // Only a missing address or the exact value \"no\" counts as pending. An address with any
    // other verification value hides the button, mark and error line and locks the field.
    const bool emailPending = state.emailPending();
    // With no stored address the field is left alone, so an address being typed survives a redraw.
    // The phone field differs: its text is set on every draw.
    if (data.email && !data.email->empty() && outlets_.tvEmail.get() != nullptr) {
        outlets_.tvEmail.get()->setText(*data.email);
    }
    setShown(outlets_.verifyBtn.get(), emailPending);
    setShown(outlets_.redCircleEmail.get(), emailPending);
    setShown(outlets_.lblErrorEmail.get(), emailPending);
    if (!emailPending && outlets_.tvEmail.get() != nullptr) {
        outlets_.tvEmail.get()->setUserInteractionEnabled(false);
    }
    const bool phonePending = state.phonePending();
    if (auto* phone = outlets_.tvPhoneNumber.get()) {
        phone->setText(state.phoneText());
        if (!phonePending) {
            phone->setUserInteractionEnabled(false);
        }
    }
    setShown(outlets_.verifyPhoneBtn.get(), phonePending);
    setShown(outlets_.redCirclePhone.get(), phonePending);
    setShown(outlets_.lblErrorPhoneNumber.get(), phonePending);
    if (auto* field = outlets_.tvFullName.get()) {
        field->setText(data.displayName);
    }
    if (data.dob) {
        showDateOfBirth(*data.dob);
    } else if (auto* field = outlets_.tvDateOfBirth.get()) {
        field->setText("");
    }
    if (data.photoUrl && outlets_.ivAvatar.get() != nullptr) {
        // The address is the image path, the screen width in whole points, a slash and the photo
        // name. At width 375 with photo \"a.jpg\" it ends in \"375/a.jpg\". The cast to an integer
        // matters, as std::to_string on a double would write \"375.000000\".
        const std::string address = profile.meta.imagePath +
                                    std::to_string(static_cast<long long>(widhtScreen_)) + "/" +
                                    *data.photoUrl;
        std::printf("URL Image %s\n", address.c_str());
        kits::imagecache::setImage(*outlets_.ivAvatar.get(), address,
                                   platform::UIImage::named("placeholder.png"));
        makeAvatarRound(*outlets_.ivAvatar.get());
    }
    if (auto* field = outlets_.tvGender.get()) {
        field->setText(data.gender.value_or(""));
    }
    if (auto* field = outlets_.tvLocation.get()) {
        field->setText(data.location.value_or(""));
    }
}

void EditProfileViewController::showDateOfBirth(std::int64_t seconds) {
    // saveProfile sends this field's text as it stands, so the pattern is also the form in which
    // the birth date reaches the request. The date picker writes the same pattern.
    platform::DateFormatter format("yyyy-MM-dd");
    format.setLocale(platform::Locale("en_US"));
    if (auto* field = outlets_.tvDateOfBirth.get()) {
        field->setText(format.string(platform::Date{static_cast<double>(seconds)}));
    }
}

void EditProfileViewController::saveProfile() {
    auto textOf = [](const platform::WeakRef<CustomProfileTextField>& field) {
        return field.get() != nullptr ? field.get()->text() : std::string();
    };
    std::string genderText = textOf(outlets_.tvGender);
    // The picker offers \"Male\" and \"Female\", while the request gets \"male\" or \"female\".
    // The cast to unsigned char is required because std::tolower is undefined for negative char
    // values.
    for (auto& c : genderText) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (presenter) {
        presenter->updateUser(textOf(outlets_.tvFullName), textOf(outlets_.tvDateOfBirth), genderText,
                              textOf(outlets_.tvLocation));
    }
}

void EditProfileViewController::verifyEmail() {
    const std::string email =
        outlets_.tvEmail.get() != nullptr ? outlets_.tvEmail.get()->text() : std::string();
    auto* error = outlets_.lblErrorEmail.get();
    // Only a blank address is stopped here; other text goes to the presenter exactly as typed. The
    // label is reused for this message, so a later successful attempt clears and hides it again.
    if (email.empty()) {
        if (error != nullptr) {
            error->setText("Email cannot be blank");
            error->setHidden(false);
        }
        return;
    }
    if (error != nullptr) {
        error->setHidden(true);
        error->setText("");
    }
    if (presenter) {
        presenter->verifyEmail(email);
    }
}

void EditProfileViewController::verifyPhoneNumber() {
    std::string number =
        outlets_.tvPhoneNumber.get() != nullptr ? outlets_.tvPhoneNumber.get()->text() : std::string();
    auto* error = outlets_.lblErrorPhoneNumber.get();
    if (number.empty()) {
        if (error != nullptr) {
            error->setText("Phone number cannot be blank");
            error->setHidden(false);
        }
        return;
    }
    if (error != nullptr) {
        error->setHidden(true);
        error->setText("");
    }
    // Brings the number to the form that starts with \"62\": \"0812345\" becomes \"62812345\",
    // \"+62812345\" loses its plus, and \"62812345\" stays as it is. Any other start ends the
    // method without opening the code screen.
    if (startsWith(number, "0")) {
        number = "62" + number.substr(1);
    } else if (startsWith(number, "+62")) {
        number = number.substr(1);
    } else if (!startsWith(number, "62")) {
        return;
    }
    // The pointer is null when the screen is not inside a navigation stack, and then there is
    // nowhere to push.
    auto* navigation = navigationController();
    if (navigation == nullptr) {
        return;
    }
    navigation->pushViewController(OtpEditProfileViewController::create(number, true), true);
}

void EditProfileViewController::didClickAvatar() {
    // The picked image comes back later through onImagePicked, which can also receive no image.
    ProfilePhotoPick::start(*this, &EditProfileViewController::onImagePicked);
}

void EditProfileViewController::onImagePicked(platform::UIImagePtr image) {
    if (!image) {
        return;
    }
    // The picked image is shown at once, before the upload is answered. onAvatarUpdated later
    // loads the uploaded photo by its address.
    if (auto* avatar = outlets_.ivAvatar.get()) {
        avatar->setImage(image);
        makeAvatarRound(*avatar);
    }
    // The upload needs JPEG bytes, so an image that yields none is not sent.
    auto jpeg = ProfilePhotoPick::upload(image);
    if (jpeg && presenter) {
        presenter->updateAvatar(*jpeg);
    }
}

const std::vector<std::string>& EditProfileViewController::genderRows() {
    static const std::vector<std::string> rows{"Male", "Female"};
    return rows;
}

const std::vector<std::string>&
EditProfileViewController::rowsOf(const platform::UIPickerView& picker) const {
    // The method returns a reference, so the empty list must outlive the call, hence static. The
    // gender rows are static too, and the location rows live in the presenter's state, so no list
    // is copied.
    static const std::vector<std::string> none;
    if (picker.tag() == 1) {
        return genderRows();
    }
    return presenter ? presenter->state().locationRows : none;
}

int EditProfileViewController::numberOfComponents(platform::UIPickerView&) {
    return 1;
}

int EditProfileViewController::numberOfRows(platform::UIPickerView& picker, int) {
    return static_cast<int>(rowsOf(picker).size());
}

std::optional<std::string> EditProfileViewController::titleForRow(platform::UIPickerView& picker, int row,
                                                                  int) {
    const auto& rows = rowsOf(picker);
    // A row outside the current list gives no title instead of reading past its end.
    return row >= 0 && static_cast<std::size_t>(row) < rows.size() ? std::optional(rows[row]) : std::nullopt;
}

void EditProfileViewController::didSelectRow(platform::UIPickerView& picker, int, int) {
    const auto& rows = rowsOf(picker);
    // The selection is read from the picker rather than from the row argument. An empty list or no
    // selection fails the range check below, and the field keeps its text.
    const int row = picker.selectedRow(0);
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) {
        return;
    }
    auto* field = picker.tag() == 1 ? outlets_.tvGender.get() : outlets_.tvLocation.get();
    if (field != nullptr) {
        field->setText(rows[row]);
    }
}

void EditProfileViewController::textFieldDidBeginEditing(platform::UITextField& field) {
    if (&field == outlets_.tvDateOfBirth.get()) {
        auto picker = std::make_shared<platform::UIDatePicker>();
        picker->setDatePickerMode(platform::UIDatePickerMode::date);
        platform::WeakRef<EditProfileViewController> self(this);
        // The action is stored in the picker itself, so capturing the shared pointer would keep
        // the picker alive for good. The raw pointer is valid whenever the action runs, because
        // the picker is what fires it.
        auto* raw = picker.get();
        picker->addAction(platform::valueChanged, [self, raw](platform::UIControl&) {
            if (auto* screen = self.get();
                screen != nullptr && screen->outlets_.tvDateOfBirth.get() != nullptr) {
                screen->outlets_.tvDateOfBirth.get()->setText(
                    platform::DateFormatter("yyyy-MM-dd").string(raw->date()));
            }
        });
        // A new date picker is made for each editing session. The field changes only when the
        // picker's value does, so opening and closing it leaves the date as it was.
        field.setInputView(picker);
    } else if (&field == outlets_.tvGender.get()) {
        field.setInputView(validPickerView_);
    } else if (&field == outlets_.tvLocation.get()) {
        field.setInputView(validLocationPickerView_);
    }
}

bool EditProfileViewController::shouldChangeCharacters(platform::UITextField& field,
                                                       platform::TextRange range,
                                                       const std::string& replacement) {
    if (&field == outlets_.tvPhoneNumber.get()) {
        const std::size_t length = field.text().size();
        // Checked first because the lengths are unsigned: removing more than the text holds would
        // wrap round to a huge number in the sum below.
        if (range.location + range.length > length) {
            return false;
        }
        // This is the length after the edit. With 14 characters, replacing 2 by 3 gives 15 and is
        // allowed, while replacing 2 by 4 gives 16 and is refused.
        return length - range.length + replacement.size() <= kLongestPhone;
    }
    // Typing and pasting are refused in the three picker fields. The pickers can still fill them,
    // because setText does not ask the delegate.
    return &field != outlets_.tvDateOfBirth.get() && &field != outlets_.tvGender.get() &&
           &field != outlets_.tvLocation.get();
}

bool EditProfileViewController::textFieldShouldReturn(platform::UITextField& field) {
    field.resignFirstResponder();
    return true;
}

void EditProfileViewController::showFailure(const std::string& message) {
    // Failures of every request arrive here as ready text, so the alert has no title and does not
    // say which request failed.
    showAlert(*this, std::nullopt, message, "OK");
}

void EditProfileViewController::onProfileLoaded() {
    // The presenter has already reread the store into its state, so drawing is all that is left to
    // do.
    drawProfile();
}

void EditProfileViewController::onProfileSaved() {
    if (presenter) {
        // The save's answer does not update the stored profile, so a fresh one is requested to
        // bring the store and the fields up to date. The alert does not wait for it.
        presenter->getUserProfile();
    }
    showAlert(*this, std::string("Success"), "Saved!", "OK");
}

void EditProfileViewController::onVerifyEmailSent() {
    // Only the button is hidden, which prevents an immediate second request. The red mark stays,
    // and the next drawProfile brings the button back if the address is still unverified.
    setShown(outlets_.verifyBtn.get(), false);
    const std::string email =
        outlets_.tvEmail.get() != nullptr ? outlets_.tvEmail.get()->text() : std::string();
    showAlert(*this, std::string("Check Your Email"),
              "Follow the link in the email we sent " + email +
                  " to confirm your email address and help sevure your account",
              "OK");
}

void EditProfileViewController::onAvatarUpdated(const ProfilePictureModel& model) {
    const auto photo = model.data ? model.data->photo : std::nullopt;
    // Built from the answer, because the presenter's `shown` still holds the earlier photo at this
    // point. An answer without a photo puts \"-\" in the name's place, so the address ends in
    // \"375/-\" at width 375.
    const std::string address = model.meta.imagePath + std::to_string(static_cast<long long>(widhtScreen_)) +
                                "/" + photo.value_or("-");
    std::printf("URL Image %s\n", address.c_str());
    if (auto* avatar = outlets_.ivAvatar.get()) {
        kits::imagecache::setImage(*avatar, address, platform::UIImage::named("placeholder.png"));
        makeAvatarRound(*avatar);
    }
}

void EditProfileViewController::setLocations(std::vector<std::string> locations) {
    (void)locations; // the presenter's state holds the rows
    // Reloading makes the picker ask for its row count and titles again, and rowsOf then returns
    // the new list. The presenter must therefore have replaced its rows before calling this.
    validLocationPickerView_->reloadAllComponents();
}

} // namespace orvo
