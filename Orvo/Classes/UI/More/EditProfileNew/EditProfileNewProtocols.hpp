#pragma once

#include "Core/Network/ApiFailure.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/ProfilePictureModel.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>
#include <string>

namespace orvo {

class EditProfileNewInteractorOutputProtocol;

// What profile editing shows of its module's answers. The presenter holds the page weakly.
class EditProfileNewViewProtocol : public virtual platform::Object {
public:
    virtual ~EditProfileNewViewProtocol() = default;
    // The full-screen loading overlay, queued on the main queue.
    virtual void setLoading(bool show) = 0;
    // Fills every row from the stored profile.
    virtual void showProfile() = 0;
    // The upload was accepted: the picked photo replaces the one shown.
    virtual void showUploadedPhoto() = 0;
    // A request that could not reach the service: the banner tells, the user stays signed in.
    virtual void showConnectionFailure(const std::string& message) = 0;
    // A refused or unreadable answer: "Restart Account", whose action signs out.
    virtual void showRestartAccountAlert() = 0;
    // The sign-out has been stored: the page leaves.
    virtual void signedOut() = 0;
};

// The requests the presenter asks of its interactor. The interactor holds the presenter weakly.
class EditProfileNewInteractorInputProtocol {
public:
    virtual ~EditProfileNewInteractorInputProtocol() = default;

    std::weak_ptr<EditProfileNewInteractorOutputProtocol> output;

    // The profile; an accepted one is stored before the output hears of it.
    virtual void getUserProfile() = 0;
    // POST /user/photo with the JPEG bytes.
    virtual void updateAvatar(const std::string& jpeg) = 0;
    // The profile editor's sign-out through the session service (request, stores, visitor token).
    virtual void logout() = 0;
};

// The answers the interactor hands back, on the main queue.
class EditProfileNewInteractorOutputProtocol {
public:
    virtual ~EditProfileNewInteractorOutputProtocol() = default;
    // The signed-in profile (stored before this hears it), or why it could not be had.
    virtual void profileAnswered(ApiOutcome<ProfileModel> outcome) = 0;
    // The new photo's upload: its address, or why it failed.
    virtual void avatarAnswered(ApiOutcome<ProfilePictureModel> outcome) = 0;
    virtual void loggedOut() = 0;
};

} // namespace orvo
