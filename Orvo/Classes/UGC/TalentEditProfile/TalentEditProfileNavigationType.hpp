#pragma once

namespace orvo {

// The datum a short-video profile editor works on.
enum class TalentEditProfileNavigationType {
    Username,
    Fullname,
    Birthdate,
    Gender,
    PhoneNumber,
    Email,
    Location,
    SocialMedia,
    ChangePassword,
};

} // namespace orvo
