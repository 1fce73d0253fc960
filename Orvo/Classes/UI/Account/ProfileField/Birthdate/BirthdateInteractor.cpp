/*
 * Sends a birth date as a calendar day and gives the saving helper the matching change to the
 * profile data.
 */
#include "Classes/UI/Account/ProfileField/Birthdate/BirthdateInteractor.hpp"

#include "Classes/UI/Account/ProfileField/ProfileFieldSave.hpp"
#include "platform/foundation/DateFormatter.hpp"

#include <cmath>

namespace orvo {

void BirthdateInteractor::updateBirthdate(platform::Date date) {
    ApiConstant::editUserProfile request;
    request.dob = platform::DateFormatter("yyyy-MM-dd").string(date);
    // Rounded to the nearest second, so 86399.6 becomes 86400; the lambda below copies the number
    // and doesn't depend on this call's locals.
    const auto seconds = static_cast<std::int64_t>(std::llround(date.timeIntervalSince1970));
    saveProfileField(
        provider, request, [seconds](DataProfileModel& data) { data.dob = seconds; }, output);
}

} // namespace orvo
