/*
 * Sends a profile edit with just the gender set, and writes the same text into the profile data.
 */
#include "Classes/UI/Account/ProfileField/Gender/GenderInteractor.hpp"

#include "Classes/UI/Account/ProfileField/ProfileFieldSave.hpp"

namespace orvo {

void GenderInteractor::updateGender(const std::string& gender) {
    ApiConstant::editUserProfile request;
    request.gender = gender;
    saveProfileField(
        provider, request, [gender](DataProfileModel& data) { data.gender = gender; }, output);
}

} // namespace orvo
