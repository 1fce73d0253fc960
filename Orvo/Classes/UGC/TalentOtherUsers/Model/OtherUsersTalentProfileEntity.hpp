#pragma once

#include "Classes/UGC/TalentOtherUsers/Model/OtherUsersTalentProfileEntityModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>

namespace orvo {

// The answer of a short-video profile request (a creator's, or the user's own).
struct OtherUsersTalentProfileEntity {
    std::optional<OtherUsersTalentProfileEntityModel> data;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &OtherUsersTalentProfileEntity::data),
                        kits::json::key("status", &OtherUsersTalentProfileEntity::status));

    bool operator==(const OtherUsersTalentProfileEntity&) const = default;
};

} // namespace orvo
