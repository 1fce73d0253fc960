#pragma once

#include "Classes/UGC/TalentCompetition/Model/PaginationCompetitionTalentModel.hpp"
#include "Classes/UGC/TalentOtherUsers/Model/OtherUsersTalentProfileEntityModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>

namespace orvo {

// The paging block of a profile answer: four required integers, required inside "meta".
using PaginationOtherUsersTalentProfileModel = PaginationCompetitionTalentModel;
using MetaOtherUsersTalentProfileModel = MetaCompetitionTalentModel;

// The answer of a short-video profile request (a creator's, or the user's own).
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
