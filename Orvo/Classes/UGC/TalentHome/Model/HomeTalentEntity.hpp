/*
 * Envelopes for two list answers, each made of a data list, a paging block and a status block. All
 * three parts are optional in both, so a reader has to test a part before using it.
 */
#pragma once

#include "Classes/UGC/TalentHome/Model/HomeTalentDescriptionModel.hpp"
#include "Classes/UGC/TalentHome/Model/HomeTalentEntityModel.hpp"
#include "Classes/UGC/TalentHome/Model/MetaHomeTalentModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// The answer of the home's competition-tab list.
struct HomeTalentEntity {
    // An unset optional means no list came at all, which differs from a list that came empty; a
    // bare vector would merge the two cases.
    std::optional<std::vector<HomeTalentEntityModel>> data;
    std::optional<MetaHomeTalentModel> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &HomeTalentEntity::data),
                                                     kits::json::key("meta", &HomeTalentEntity::meta),
                                                     kits::json::key("status", &HomeTalentEntity::status));

    bool operator==(const HomeTalentEntity&) const = default;
};

// The answer of one page of a competition's categories with their videos.
struct HomeTalentDescriptionEntity {
    std::optional<std::vector<HomeTalentDescriptionModel>> data;
    // May be unset, but when it is present its page block is there too, so one test on meta is
    // enough to read the page counts.
    std::optional<MetaHomeTalentModel> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &HomeTalentDescriptionEntity::data),
                        kits::json::key("meta", &HomeTalentDescriptionEntity::meta),
                        kits::json::key("status", &HomeTalentDescriptionEntity::status));

    bool operator==(const HomeTalentDescriptionEntity&) const = default;
};

} // namespace orvo
