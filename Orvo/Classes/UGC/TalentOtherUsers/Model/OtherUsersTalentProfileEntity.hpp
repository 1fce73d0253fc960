#pragma once

#include "Classes/UGC/TalentOtherUsers/Model/OtherUsersTalentProfileEntityModel.hpp"
#include "Core/Network/Models/MetaVideoTalentModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <tuple>

namespace orvo {

// The page block of the creator answers: the video lists' own, every field required.
using PaginationOtherUsersTalentProfileModel = PaginationVideoTalentModel;

// A present meta block must carry its page block.
struct MetaOtherUsersTalentProfileModel {
    PaginationOtherUsersTalentProfileModel pagination;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &MetaOtherUsersTalentProfileModel::pagination));

    bool operator==(const MetaOtherUsersTalentProfileModel&) const = default;
};

// The answer of a short-video profile request (a creator's, or the user's own), and of follow and
// unfollow.
struct OtherUsersTalentProfileEntity {
    std::optional<OtherUsersTalentProfileEntityModel> data;
    std::optional<MetaOtherUsersTalentProfileModel> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &OtherUsersTalentProfileEntity::data),
                        kits::json::key("meta", &OtherUsersTalentProfileEntity::meta),
                        kits::json::key("status", &OtherUsersTalentProfileEntity::status));

    bool operator==(const OtherUsersTalentProfileEntity&) const = default;
};

} // namespace orvo
