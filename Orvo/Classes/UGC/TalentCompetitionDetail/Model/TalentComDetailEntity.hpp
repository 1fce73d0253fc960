/*
 * Pairs a competition's detail with the service's status block, as one decoded answer.
 */
#pragma once

#include "Classes/UGC/TalentCompetitionDetail/Model/TalentComDetailEntityModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <tuple>

namespace orvo {

// The answer of the detail request; both keys required.
struct TalentComDetailEntity {
    TalentComDetailEntityModel data;
    // Decoded beside the data; TalentComDetailPresenter stores the data without reading this code.
    StatusModel status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &TalentComDetailEntity::data),
                        kits::json::key("status", &TalentComDetailEntity::status));

    bool operator==(const TalentComDetailEntity&) const = default;
};

} // namespace orvo
