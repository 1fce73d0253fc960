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
};

} // namespace orvo
