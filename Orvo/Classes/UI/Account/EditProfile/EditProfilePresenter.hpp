#pragma once

#include "Classes/UI/Account/EditProfile/EditProfileState.hpp"
#include "Classes/UI/Account/EditProfile/EditProfileView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/EditProfileApi.hpp"
#include "Core/Network/EditProfileImageApi.hpp"
#include "Core/Network/Models/LocationModel.hpp"
#include "Core/Network/Models/VerifyOtpModel.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <string>

namespace orvo {

// Every request of the older profile editor. Each shows loading, then a transport failure's
// description, "Internal Error" for an answer that does not decode, or the refusal's messageClient
// as the view's failure (nothing stored then), or its own success step; loading ends last.
class EditProfilePresenter : public BasePresenter<EditProfileView> {
public:
    explicit EditProfilePresenter(EditProfileView* view) : BasePresenter(view) {}

    const EditProfileState& state() const { return state_; }

    NetworkManager<EditProfileApi> provider;
    NetworkManager<EditProfileImageApi> providerImage;

    // Reads the stored profile the fields show into the state.
    void readStoredProfile();

    // GET /locations: stored under "location", its names become the picker's rows.
    virtual void getLocation();
    // POST /user/email with the device identifier and "ios".
    virtual void verifyEmail(const std::string& email);
    // GET /user: stored under "profile".
    virtual void getUserProfile();
    // POST /user; an accepted save sends "edit_profile" with the stored e-mail, phone and city of
    // before the save and the values just saved.
    virtual void updateUser(const std::string& userName, const std::string& dob, const std::string& gender,
                            const std::string& location);
    // POST /user/photo with the JPEG bytes.
    virtual void updateAvatar(const std::string& data);

    void locationAnswered(ApiOutcome<LocationModel> outcome);
    void verifyEmailAnswered(ApiOutcome<VerifyOtpModel> outcome);
    void profileAnswered(ApiOutcome<ProfileModel> outcome);
    void userUpdateAnswered(ApiOutcome<VerifyOtpModel> outcome);
    void avatarAnswered(ApiOutcome<ProfilePictureModel> outcome);

private:
    void startLoading();
    // The services that know the user by the shown profile: marketing (id, name, e-mail, city),
    // analytics (id) and the birth date of the event manager. Nothing without a profile's data.
    void identifyShownUser() const;
    EditProfileState state_;
};

} // namespace orvo
