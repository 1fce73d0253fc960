/*
 * Picks one line of text for a profile by trying its fields in a fixed order and stopping at the
 * first usable one.
 */
#include "Classes/UI/More/AccountGreeting.hpp"

namespace orvo {

std::string accountGreeting(const ProfileModel& profile) {
    const auto& data = profile.data;
    if (!data) {
        return {};
    }
    if (!data->displayName.empty()) {
        return data->displayName;
    }
    if (data->phoneNumber && !data->phoneNumber->empty()) {
        return *data->phoneNumber;
    }
    if (data->email && !data->email->empty()) {
        return *data->email;
    }
    return {};
}

} // namespace orvo
