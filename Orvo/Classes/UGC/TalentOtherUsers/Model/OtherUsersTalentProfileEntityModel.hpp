#pragma once

#include "kits/json/Key.hpp"

#include <string>
#include <tuple>

namespace orvo {

// A creator's short-video profile. Only the role is read so far (a judge's account gets no task
// badge); the profile screens add the rest of the profile.
struct OtherUsersTalentProfileEntityModel {
    std::string role;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("role", &OtherUsersTalentProfileEntityModel::role));

    bool operator==(const OtherUsersTalentProfileEntityModel&) const = default;
};

} // namespace orvo
