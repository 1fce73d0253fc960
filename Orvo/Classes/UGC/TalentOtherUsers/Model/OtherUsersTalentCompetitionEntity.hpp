/*
 * Maps one page of a creator's competitions from JSON, each row carrying just the ids and the
 * title. The page block is an alias of the profile answer's type, so a change to that type reaches
 * this list as well. Rows, meta and status are optional at the top level, and the presenter reads
 * the status code before it uses the other two.
 */
#pragma once

#include "Classes/UGC/TalentOtherUsers/Model/OtherUsersTalentProfileEntity.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// One competition a creator took part in; every field required.
struct OtherUsersTalentCompetitionEntityModel {
    // A default-built row has 0 for both ids and an empty title; the zeros are only initial
    // values.
    std::int64_t userID = 0;
    std::int64_t competitionId = 0; // the competition a tap opens
    std::string title;

    using M = OtherUsersTalentCompetitionEntityModel;
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("user_id", &M::userID),
                                                     kits::json::key("competition_id", &M::competitionId),
                                                     kits::json::key("title", &M::title));

    bool operator==(const OtherUsersTalentCompetitionEntityModel&) const = default;
};

// The competition list has the profile answer's page rules.
using PaginationOtherUsersTalentCompetitionModel = PaginationOtherUsersTalentProfileModel;

// A separate struct around the shared page block, so the competition answer has a meta type of its
// own even though the numbers inside are the profile's type.
struct MetaOtherUsersTalentCompetitionModel {
    PaginationOtherUsersTalentCompetitionModel pagination;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &MetaOtherUsersTalentCompetitionModel::pagination));

    bool operator==(const MetaOtherUsersTalentCompetitionModel&) const = default;
};

// One page of the competitions a creator took part in.
struct OtherUsersTalentCompetitionEntity {
    // nullopt when the answer brings no list; the presenter turns that into no rows.
    std::optional<std::vector<OtherUsersTalentCompetitionEntityModel>> data;
    std::optional<MetaOtherUsersTalentCompetitionModel> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &OtherUsersTalentCompetitionEntity::data),
                        kits::json::key("meta", &OtherUsersTalentCompetitionEntity::meta),
                        kits::json::key("status", &OtherUsersTalentCompetitionEntity::status));

    bool operator==(const OtherUsersTalentCompetitionEntity&) const = default;
};

} // namespace orvo
