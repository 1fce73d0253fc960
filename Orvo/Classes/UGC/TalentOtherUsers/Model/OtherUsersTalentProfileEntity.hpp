#pragma once

#include "Classes/UGC/TalentOtherUsers/Model/OtherUsersTalentProfileEntityModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>

namespace orvo {

// The answer of a short-video profile request (a creator's, or the user's own).
struct OtherUsersTalentProfileEntity {
    std::optional<OtherUsersTalentProfileEntityModel> data;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &OtherUsersTalentProfileEntity::data));

    bool operator==(const OtherUsersTalentProfileEntity&) const = default;
};

} // namespace orvo
