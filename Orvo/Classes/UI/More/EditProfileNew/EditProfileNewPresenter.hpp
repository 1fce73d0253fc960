#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewProtocols.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewState.hpp"

#include <string>

namespace orvo {

class EditProfileNewRouter;

// Carries profile editing's requests to the interactor and the answers back to the page. A request
// that never reached the service keeps the user signed in (the page's banner tells); a refused or
// unreadable answer ends in the restart-account alert. Keeps how each request went
// (EditProfileNewState), also after the page has gone.
class EditProfileNewPresenter
    : public ModulePresenter<EditProfileNewViewProtocol, EditProfileNewInteractorInputProtocol,
                             EditProfileNewRouter>,
      public EditProfileNewInteractorOutputProtocol {
public:
    const EditProfileNewState& state() const { return state_; }

    // Each turns the loading overlay on and sends its request.
    void getUserProfile();
    void logout();
    void updateAvatar(const std::string& jpeg);
    // Opens the interest picker with the stored interests.
    void goToInterest();
    // Opens the single-field editor of `row` (Nickname, Full Name, Birthdate, Gender, Phone Number,
    // Email) or the change-password screen.
    void openEditor(const std::string& row);

    void profileAnswered(ApiOutcome<ProfileModel> outcome) override;
    // Stores the photo address of an accepted upload (none when the answer carries none).
    void avatarAnswered(ApiOutcome<ProfilePictureModel> outcome) override;
    void loggedOut() override;

private:
    void showFailure(const ApiFailure& failure);
    void startLoading();

    EditProfileNewState state_;
};

} // namespace orvo
