#pragma once

#include "Core/Network/Models/ProfilePictureModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

#include <string>
#include <vector>

namespace orvo {

// The older profile editor as its presenter sees it.
class EditProfileView : public BaseView {
public:
    // A fresh profile has been stored.
    virtual void onProfileLoaded() = 0;
    // The save was accepted.
    virtual void onProfileSaved() = 0;
    // The confirmation e-mail is on its way.
    virtual void onVerifyEmailSent() = 0;
    // The photo upload was accepted.
    virtual void onAvatarUpdated(const ProfilePictureModel& model) = 0;
    // The rows of the location picker.
    virtual void setLocations(std::vector<std::string> locations) = 0;
};

} // namespace orvo
