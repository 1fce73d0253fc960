#pragma once

#include "Classes/CustomView/DropDown.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditProfileNavigationType.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditProfileProtocols.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/uikit/UIBarButtonItem.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITextField.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class CustomProfileTextField;
class TalentEditProfilePresenter;

// The short-video "Edit Profile" form: eight rows from the stored profile (username, full name,
// birth date, gender, phone number with its country, e-mail, location, social media), each opening
// the datum editor, and a menu with "Change Password" and "Log Out". It refills its rows each time
// it comes on screen.
class TalentEditProfileViewController : public BaseViewController, public TalentEditProfileViewProtocol {
public:
    // The rows in screen order; each has a field, a hint label and a button over it.
    enum Row { username, fullName, birthDate, gender, phoneNumber, email, location, socialMedia, rowCount };

    TalentEditProfileViewController();

    std::shared_ptr<TalentEditProfilePresenter> presenter;

    std::array<platform::WeakRef<platform::UITextField>, rowCount> fields;
    std::array<platform::WeakRef<platform::UILabel>, rowCount> hintLabels;
    std::array<platform::WeakRef<platform::UIButton>, rowCount> rowButtons;
    platform::WeakRef<platform::UITextField> countryPhoneField;
    platform::WeakRef<platform::UILabel> socialMediaLeftLabel;
    std::shared_ptr<DropDown> menu = std::make_shared<DropDown>();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The datum each row's button opens.
    static TalentEditProfileNavigationType navTypeOf(Row row);
    void rowTapped(Row row);
    void BackbtnPressed(platform::UIBarButtonItem* sender);
    void MorebtnPressed(platform::UIBarButtonItem* sender);
    // A menu entry: 0 "Change Password", any other "Log Out".
    void menuItemSelected(std::size_t index);
    // Fills the rows from the stored profile; nothing changes without a stored profile with data.
    void fillFromProfile();
    // The birth date, seconds since 1970, as "dd MMMM yyyy" in English and the device's time zone.
    static std::string showBirthDate(std::int64_t seconds);
    // The country shown for a stored dialling code ("ID" without one).
    static std::string countryOfPhoneCode(const std::optional<std::string>& phoneCode);

    void drawSignOut(const LoadState<bool>& signOut) override;

private:
    // The sign-out is stored: the short-video section goes back to its first tab with a fresh
    // Profile tab.
    void finishLogout();
    void setupNavBar();
    void setupFields();
    platform::UIView* menuAnchor();
    platform::UIBarButtonItemPtr moreItem_;
    std::shared_ptr<platform::UIView> menuAnchor_;
};

} // namespace orvo
