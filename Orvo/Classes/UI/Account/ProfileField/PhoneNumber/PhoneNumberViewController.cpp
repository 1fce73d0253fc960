/*
 * Edits the phone number and lets it be saved only after the service has called it free. Each edit
 * withdraws the earlier verdict and restarts a timer; when typing pauses, the full number goes to
 * the presenter for a check. The answer returns through showPhoneNumberAnswer, which compares it
 * with the number now on screen before it shows a banner and updates Save. Picking a country
 * changes the dialling code and starts a check at once. Save itself stores nothing here but moves
 * on to the verification step.
 */
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberViewController.hpp"

#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberPresenter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Helpers/StatusBanner.hpp"
#include "platform/foundation/Characters.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"

namespace orvo {

// Falls back to "62" when the profile, its data or its code is missing. The router uses this to
// open the module, so the presenter starts with the same code.
std::string PhoneNumberViewController::storedPhoneCode() {
    const auto profile = ProfileStore::read();
    return profile && profile->data && profile->data->phoneCode ? *profile->data->phoneCode : "62";
}

PhoneNumberViewController::PhoneNumberViewController()
    : ProfileFieldViewController("PhoneNumberViewController",
                                 {"Phone Number", "Phone Number", "8123456789", "Save"}) {}

// A check still waiting on its timer is cancelled when the screen goes away.
PhoneNumberViewController::~PhoneNumberViewController() {
    if (timer_) {
        timer_->invalidate();
    }
}

void PhoneNumberViewController::viewDidLoad() {
    ProfileFieldViewController::viewDidLoad();
    auto* input = outlets().field.get();
    if (input != nullptr) {
        const auto profile = ProfileStore::read();
        std::string number = profile && profile->data ? profile->data->phoneNumber.value_or("") : "";
        // The field shows the number without the "62" prefix, since username() puts the dialling
        // code in front again: "628123456789" is shown as "8123456789". Only one prefix is
        // removed.
        if (number.rfind("62", 0) == 0) {
            number.erase(0, 2);
        }
        input->setText(number);
        input->setKeyboardType(platform::UIKeyboardType::numberPad);
        input->btnCode()->addTarget(this, &PhoneNumberViewController::goToCodePage, platform::touchUpInside);
    }
    // The presenter's numberAvailable starts as false, so Save is not usable on load even when a
    // stored number fills the field.
    updateSaveButton();
    if (presenter_) {
        presenter_->getCountryCode();
        // A stored "ID" is a country code and not a dialling code; left alone, it would end up in
        // front of the number in username().
        if (presenter_->state().phoneCode == "ID") {
            presenter_->choosePhoneCode("62");
        }
    }
    if (input != nullptr) {
        // This label holds the country's code, such as "ID", and not the dialling code. When the
        // country list arrives, showCountryCodes may replace it.
        input->phoneCode()->setText(Defaults::get(DefaultsKeys::countryCodeUser).value_or("ID"));
    }
}

void PhoneNumberViewController::viewWillAppear(bool animated) {
    ProfileFieldViewController::viewWillAppear(animated);
    // refreshCodeArea adds its own 0.1 s, so the code area is updated about 0.6 s after the screen
    // begins to appear.
    platform::RunLoop::main().asyncAfter(0.5, [self = platform::WeakRef<PhoneNumberViewController>(this)] {
        if (auto* screen = self.get()) {
            screen->refreshCodeArea();
        }
    });
}

// The work is put off by 0.1 s and reads the field only then, so it sees the text as it stands
// after the current event.
void PhoneNumberViewController::refreshCodeArea() {
    platform::RunLoop::main().asyncAfter(0.1, [self = platform::WeakRef<PhoneNumberViewController>(this)] {
        auto* screen = self.get();
        auto* input = screen != nullptr ? screen->outlets().field.get() : nullptr;
        if (input == nullptr) {
            return;
        }
        // The code area appears from three characters on: "81" hides both side views, "812" shows
        // them. The flag's name aside, this says nothing about the service's verdict.
        input->isPhoneNumberAvailable = platform::characterCount(input->text()) >= 3;
        input->leftPaddingView()->setHidden(!input->isPhoneNumberAvailable);
        input->rightLeftView()->setHidden(!input->isPhoneNumberAvailable);
    });
}

void PhoneNumberViewController::updateSaveButton() {
    showClearForText();
    setSaveUsable(presenter_ && presenter_->state().numberAvailable);
}

void PhoneNumberViewController::forgetAvailability() {
    if (presenter_) {
        presenter_->numberChanged();
    }
}

void PhoneNumberViewController::editingChanged() {
    auto* input = outlets().field.get();
    if (input == nullptr) {
        return;
    }
    if (input->text() == " ") {
        input->setText("");
        return;
    }
    refreshCodeArea();
    // The verdict is withdrawn before Save is updated, because updateSaveButton reads it from the
    // presenter. Save is thus unusable from the first changed character.
    forgetAvailability();
    updateSaveButton();
    // Each edit cancels the check that was waiting, so a run of quick keystrokes leads to one
    // check, for the last text.
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
    // A short number is not checked: "812" stops here with Save unusable, while "8123" starts the
    // timer.
    if (platform::characterCount(input->text()) < 4) {
        return;
    }
    timer_ = platform::RunLoop::main().scheduleTimer(
        kCheckDelay, false, [self = platform::WeakRef<PhoneNumberViewController>(this)](platform::Timer&) {
            if (auto* screen = self.get()) {
                screen->checkPhoneNumberAvailability();
            }
        });
}

bool PhoneNumberViewController::textFieldShouldBeginEditing(platform::UITextField& field) {
    (void)field;
    refreshCodeArea();
    return true;
}

// The limit is applied to the text as it would be after the change, counted in UTF-16 units, so a
// paste that would make it too long is refused whole.
bool PhoneNumberViewController::shouldChangeCharacters(platform::UITextField& field,
                                                       platform::TextRange range,
                                                       const std::string& replacement) {
    return AccountInput::utf16Length(range.applied(field.text(), replacement)) <= kLongestNumber;
}

std::string PhoneNumberViewController::nationalNumber() const {
    return AccountInput::droppingLeadingZero(fieldText());
}

// This is the form that is sent to the service and compared with its answers: code "62" and
// national number "8123456789" give "628123456789". Without a presenter the stored code is used.
std::string PhoneNumberViewController::username() const {
    return (presenter_ ? presenter_->state().phoneCode : storedPhoneCode()) + nationalNumber();
}

void PhoneNumberViewController::checkPhoneNumberAvailability() {
    if (presenter_) {
        presenter_->checkPhoneNumber(username());
    }
}

void PhoneNumberViewController::goToCodePage() {
    if (presenter_) {
        presenter_->goToCountryCode(this);
    }
}

// The new code must reach the presenter before the check, since username() reads it from there.
// The check starts without the typing delay, as the full number has changed though the field has
// not.
void PhoneNumberViewController::didSelectCode(const std::string& code, const std::string& newPhoneCode) {
    if (auto* input = outlets().field.get()) {
        input->phoneCode()->setText(code);
    }
    if (presenter_) {
        presenter_->choosePhoneCode(AccountInput::withoutPlus(newPhoneCode));
    }
    checkPhoneNumberAvailability();
}

// Setting the text here is followed by the same two steps as an edit: forget the verdict, then
// update Save.
void PhoneNumberViewController::clearTFDidTapped() {
    if (auto* input = outlets().field.get()) {
        input->setText("");
    }
    forgetAvailability();
    updateSaveButton();
}

void PhoneNumberViewController::saveDidTapped() {
    if (fieldText().empty()) {
        return;
    }
    // The number and code are read when this block runs on the main queue, not at the moment of
    // the tap.
    platform::RunLoop::main().async([self = platform::WeakRef<PhoneNumberViewController>(this)] {
        if (auto* screen = self.get(); screen && screen->presenter_) {
            screen->presenter_->goToVerify(screen->username(), screen->presenter_->state().phoneCode,
                                           screen->nationalNumber());
        }
    });
}

void PhoneNumberViewController::showPhoneNumberAnswer(const std::string& asked, bool available,
                                                      const std::string& message) {
    // The comparison below uses the number on screen when the block runs. If "628123" was asked
    // and the field now gives "628124", no banner is shown and Save is not touched.
    platform::RunLoop::main().async(
        [self = platform::WeakRef<PhoneNumberViewController>(this), asked, available, message] {
            auto* screen = self.get();
            // A late answer for a number no longer on screen decides nothing.
            if (screen == nullptr || screen->username() != asked) {
                return;
            }
            auto* strip = screen->outlets().viewAlert.get();
            if (strip != nullptr) {
                // The list is copied first, because removing a banner changes the strip's subviews
                // while the loop runs.
                const auto banners = strip->subviews();
                for (const auto& banner : banners) {
                    banner->removeFromSuperview();
                }
                showStatusBanner(available ? StatusBannerType::success : StatusBannerType::failed, message,
                                 *strip);
            }
            // The verdict is stored before Save is updated, because updateSaveButton takes Save's
            // state from the presenter.
            if (screen->presenter_) {
                screen->presenter_->numberAnswered(available);
            }
            screen->updateSaveButton();
        });
}

// Looks up the stored profile's dialling code, not the one picked on this screen. Without a match
// the label keeps its text; if several countries share the code, the last in the list is the one
// shown.
void PhoneNumberViewController::showCountryCodes(const CountryCodeModel& countries) {
    const std::string wanted = storedPhoneCode();
    auto* input = outlets().field.get();
    if (input == nullptr) {
        return;
    }
    for (const auto& country : countries.data) {
        if (country.phoneCode == wanted) {
            input->phoneCode()->setText(country.code);
        }
    }
}

} // namespace orvo
