/*
 * Carries one competition list answer from JSON to typed fields: the rows, the paging block and
 * the service's status.
 */
#pragma once

#include "Classes/UGC/TalentCompetition/Model/CompetitionTalentEntityModel.hpp"
#include "Classes/UGC/TalentCompetition/Model/PaginationCompetitionTalentModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// The answer of one competition list (now, soon or expired); the status block is required.
struct CompetitionTalentEntity {
    // Optional, so a missing list stays distinct from an empty one; a reader must test it before
    // use.
    std::optional<std::vector<CompetitionTalentEntityModel>> data;
    // An answer without paging still decodes and leaves this unset.
    std::optional<MetaCompetitionTalentModel> meta;
    StatusModel status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &CompetitionTalentEntity::data),
                        kits::json::key("meta", &CompetitionTalentEntity::meta),
                        kits::json::key("status", &CompetitionTalentEntity::status));

    bool operator==(const CompetitionTalentEntity&) const = default;
};

} // namespace orvo
