#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/CustomView/DarkAlertViewController.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewProtocols.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/uikit/UIBarButtonItem.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIScrollView.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace orvo {

class EditProfileNewPresenter;

// Profile editing: the stored profile's photo and seven rows (nickname, full name, birth date,
// gender, phone number, e-mail, interests), each opening its editor; a menu with "Change Password"
// and "Log Out". Each time it is shown it fetches the profile again and refills the rows.
class EditProfileNewViewController : public BaseViewController,
                                     public EditProfileNewViewProtocol,
                                     public DarkAlertDelegate {
public:
    // The rows in their order; the value and error labels of each are outlets of the layout.
    enum Row { nickname, fullName, birthdate, gender, phoneNumber, email, interest, rowCount };

    // The base height of the content, and what a row in error adds to it.
    static constexpr int kBaseHeight = 736;
    static constexpr int kErrorAllowance = 20;

    EditProfileNewViewController();

    // The presenter its module's assembly attached.
    const std::shared_ptr<EditProfileNewPresenter>& presenter() const { return presenter_; }
    void attach(std::shared_ptr<EditProfileNewPresenter> presenter, ModuleKey) {
        presenter_ = std::move(presenter);
    }

    platform::WeakRef<platform::UILabel> lblCode;
    platform::WeakRef<platform::UIView> viewBg;
    platform::WeakRef<platform::UIScrollView> scrollView;
    platform::WeakRef<platform::UIImageView> imgUserProfile;
    platform::WeakRef<platform::UIButton> btnChangeImg;
    std::array<platform::WeakRef<platform::UILabel>, rowCount> valueLabels;
    std::array<platform::WeakRef<platform::UILabel>, rowCount> errorLabels;
    std::array<platform::WeakRef<platform::UILabel>, rowCount> titleLabels;
    // Whether a row's error allowance is counted in existingHeight.
    std::array<bool, rowCount> isError{};
    int existingHeight = kBaseHeight;
    // The photo picked last, shown once its upload is accepted.
    platform::UIImagePtr pendingPhoto;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // A tap on a row, or on the photo or its button.
    void rowTapped(Row row);
    void changeUserPhotoTapped();
    // The navigation bar's menu button: opens or closes the menu.
    void moreProfile(platform::UIBarButtonItem* sender);
    // A menu item: 0 "Change Password", any other "Log Out".
    void menuItemSelected(int index);
    // The picked image: sent as JPEG at quality 0.3; shown once the upload is accepted.
    void photoPicked(platform::UIImagePtr image);

    // The rows' error lines decide the content height: the base plus 20 for each row in error.
    void updateErrorLayout();
    // The birth date, seconds since 1970, as "yyyy-MM-dd" in the device's time zone.
    void setBirthdate(std::int64_t seconds);
    // The navigation bar's menu view, while it shows.
    platform::UIView* menuView() const { return menu_.get(); }

    void setLoading(bool show) override;
    void showProfile() override;
    void showUploadedPhoto() override;
    void showConnectionFailure(const std::string& message) override;
    void showRestartAccountAlert() override;
    void signedOut() override;
    void didTapAction() override;

private:
    void setupNavigation();
    void closeMenu();

    platform::WeakRef<platform::UIView> menu_;
    std::shared_ptr<EditProfileNewPresenter> presenter_;
};

} // namespace orvo
