#pragma once

#include "Core/Network/Models/LocationModel.hpp"
#include "Core/Network/Models/ProfilePictureModel.hpp"
#include "Core/Network/Models/VerifyOtpModel.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orvo {

// Where the older profile editor's requests stand: none until sent; on its way, the accepted
// answer, or the failure's text.
struct EditProfileState {
    // The location list the picker's rows come from.
    std::optional<LoadState<LocationModel>> locations;
    // The location picker's rows: the stored list's names once an accepted list has come.
    std::vector<std::string> locationRows;
    // The confirmation e-mail for a new address.
    std::optional<LoadState<VerifyOtpModel>> emailVerification;
    // The fresh profile the editor shows.
    std::optional<LoadState<ProfileModel>> profile;
    // The save of the typed values.
    std::optional<LoadState<VerifyOtpModel>> save;
    // The photo upload.
    std::optional<LoadState<ProfilePictureModel>> avatar;

    // The stored profile the fields show: read as the editor loads and again after each fresh
    // profile; none while nothing is stored (the fields keep what they show).
    std::optional<ProfileModel> shown;

    // The address is missing or not verified: its verify button, red dot and error line show, and
    // the field takes typing. Likewise the phone number.
    bool emailPending() const {
        const DataProfileModel* data = shownData();
        const bool hasEmail = data && data->email && !data->email->empty();
        return !hasEmail || data->emailVerified == "no";
    }
    bool phonePending() const {
        const DataProfileModel* data = shownData();
        return !hasPhone() || data->phoneVerified == "no";
    }
    // The phone field's text: the stored number, else "62".
    std::string phoneText() const { return hasPhone() ? *shownData()->phoneNumber : "62"; }

private:
    const DataProfileModel* shownData() const { return shown && shown->data ? &*shown->data : nullptr; }
    bool hasPhone() const {
        const DataProfileModel* data = shownData();
        return data && data->phoneNumber && !data->phoneNumber->empty();
    }
};

} // namespace orvo
