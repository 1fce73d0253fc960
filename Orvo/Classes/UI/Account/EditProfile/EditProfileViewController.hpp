#pragma once

#include "Classes/UI/Account/EditProfile/EditProfileOutlets.hpp"
#include "Classes/UI/Account/EditProfile/EditProfileView.hpp"
#include "Core/Network/Models/ProfilePictureModel.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/uikit/UIPickerView.hpp"
#include "platform/uikit/UITextField.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class EditProfilePresenter;

// The older, single-page profile editor (opened by the "editprofile" deep link): avatar and name
// over six fields; saves full name, birth date, gender and location in one request, asks for a
// confirmation e-mail, and starts the code check of a new phone number.
class EditProfileViewController : public BaseViewController,
                                  public EditProfileView,
                                  public platform::UIPickerViewDataSource,
                                  public platform::UIPickerViewDelegate,
                                  public platform::UITextFieldDelegate {
public:
    EditProfileViewController();

    std::shared_ptr<EditProfilePresenter> presenter;

    // The interface file hands over the views once they are built.
    void connect(EditProfileOutlets outlets) { outlets_ = outlets; }
    const EditProfileOutlets& outlets() const { return outlets_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The fields from the stored profile the presenter keeps.
    void drawProfile();
    void showDateOfBirth(std::int64_t seconds);
    void setupPickers();
    void saveProfile();
    void verifyEmail();
    void verifyPhoneNumber();
    void didClickAvatar();
    void onImagePicked(platform::UIImagePtr image);

    int numberOfComponents(platform::UIPickerView& picker) override;
    int numberOfRows(platform::UIPickerView& picker, int component) override;
    std::optional<std::string> titleForRow(platform::UIPickerView& picker, int row, int component) override;
    void didSelectRow(platform::UIPickerView& picker, int row, int component) override;
    void textFieldDidBeginEditing(platform::UITextField& field) override;
    bool shouldChangeCharacters(platform::UITextField& field, platform::TextRange range,
                                const std::string& replacement) override;
    bool textFieldShouldReturn(platform::UITextField& field) override;

    void startLoading() override {}
    void finishLoading() override {}
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}
    void onProfileLoaded() override;
    void onProfileSaved() override;
    void onVerifyEmailSent() override;
    void onAvatarUpdated(const ProfilePictureModel& model) override;
    void setLocations(std::vector<std::string> locations) override;

private:
    const std::vector<std::string>& rowsOf(const platform::UIPickerView& picker) const;

    static const std::vector<std::string>& genderRows();

    EditProfileOutlets outlets_;
    // The gender (tag 1) and location (tag 2) wheels.
    std::shared_ptr<platform::UIPickerView> validPickerView_;
    std::shared_ptr<platform::UIPickerView> validLocationPickerView_;
    double widhtScreen_ = 0;
};

} // namespace orvo
