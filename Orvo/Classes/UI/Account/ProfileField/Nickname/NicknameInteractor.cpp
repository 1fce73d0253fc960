/*
 * Sends a profile edit with only the nickname set. The callback that stores it captures its own
 * copy, so it does not depend on the caller's string.
 */
#include "Classes/UI/Account/ProfileField/Nickname/NicknameInteractor.hpp"

#include "Classes/UI/Account/ProfileField/ProfileFieldSave.hpp"

namespace orvo {

void NicknameInteractor::updateNickname(const std::string& nickname) {
    ApiConstant::editUserProfile request;
    request.nickname = nickname;
    saveProfileField(
        provider, request, [nickname](DataProfileModel& data) { data.nickname = nickname; }, output);
}

} // namespace orvo
