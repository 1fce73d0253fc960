#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/CountryCode/DidSelectCodeDelegate.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberProtocols.hpp"
#include "Classes/UI/Account/ProfileField/ProfileFieldViewController.hpp"
#include "Core/Network/Models/CountryCodeModel.hpp"
#include "platform/foundation/Timer.hpp"

#include <memory>
#include <string>
#include <utility>

namespace orvo {

class PhoneNumberPresenter;

// A new phone number for the profile, with its country: 2 s after an edit of 4 characters or more
// (at once after a country is picked) the service is asked whether dialling code + number is free;
// only a free answer for the number on screen unlocks Save, which opens the code step with
// "edit-profile". Stores nothing itself.
class PhoneNumberViewController : public ProfileFieldViewController,
                                  public PhoneNumberViewProtocol,
                                  public DidSelectCodeDelegate {
public:
    static constexpr double kCheckDelay = 2.0;
    static constexpr std::size_t kLongestNumber = 15;

    PhoneNumberViewController();

    // The stored profile's dialling code without "+", else "62".
    static std::string storedPhoneCode();
    ~PhoneNumberViewController() override;

    // The presenter its module's assembly attached.
    const std::shared_ptr<PhoneNumberPresenter>& presenter() const { return presenter_; }
    void attach(std::shared_ptr<PhoneNumberPresenter> presenter, ModuleKey) {
        presenter_ = std::move(presenter);
    }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void editingChanged() override;
    void clearTFDidTapped() override;
    void saveDidTapped() override;
    bool textFieldShouldBeginEditing(platform::UITextField& field) override;
    bool shouldChangeCharacters(platform::UITextField& field, platform::TextRange range,
                                const std::string& replacement) override;
    void goToCodePage();
    void didSelectCode(const std::string& code, const std::string& newPhoneCode) override;
    void checkPhoneNumberAvailability();

    // The number without one leading "0", and the user name sent: dialling code + that number.
    std::string nationalNumber() const;
    std::string username() const;

    // The presenter's reports. An answer for a number other than the one on screen is dropped.
    void showPhoneNumberAnswer(const std::string& username, bool available,
                               const std::string& message) override;
    void showCountryCodes(const CountryCodeModel& countries) override;
    // 0.1 s later: the country-code area shows from 3 characters.
    void refreshCodeArea();

private:
    void updateSaveButton();
    // The number on screen is not known to be free any more.
    void forgetAvailability();

    // The 2-second wait after an edit before the number is checked.
    std::shared_ptr<platform::Timer> timer_;
    std::shared_ptr<PhoneNumberPresenter> presenter_;
};

} // namespace orvo
