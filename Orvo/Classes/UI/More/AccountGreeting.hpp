#pragma once

#include "Core/Storage/ProfileModel.hpp"

#include <string>

namespace orvo {

// The signed-in user's greeting: the display name, else the phone number, else the e-mail
// address (the first that is present and not empty), else empty.
std::string accountGreeting(const ProfileModel& profile);

} // namespace orvo
