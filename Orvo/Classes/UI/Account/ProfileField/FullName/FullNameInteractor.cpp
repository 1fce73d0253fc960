/*
 * Sends a profile edit with just the full name set, and supplies the step that writes the same
 * name into the profile data.
 */
#include "Classes/UI/Account/ProfileField/FullName/FullNameInteractor.hpp"

#include "Classes/UI/Account/ProfileField/ProfileFieldSave.hpp"

namespace orvo {

void FullNameInteractor::updateFullName(const std::string& fullname) {
    ApiConstant::editUserProfile request;
    request.fullname = fullname;
    saveProfileField(
        provider, request, [fullname](DataProfileModel& data) { data.displayName = fullname; }, output);
}

} // namespace orvo
