/*
 * Plain data decoded from the service's JSON through the jsonKeys table, which pairs each wire
 * name with the member it fills. When a category is opened, the detail page reads id and name back
 * from it: id goes into its page requests and name becomes its title.
 */
#pragma once

#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// One category of a short-video home tab, with its videos. A missing or null key keeps the default.
struct HomeTalentDescriptionModel {
    // Stays 0 when the key is missing, and 0 is then what the detail page sends as its category
    // id.
    std::int64_t id = 0;
    std::string name;
    std::string datumDescription;
    std::int64_t sorting = 0;
    bool status = false;
    std::vector<VideoTalentEntityModel> videos;
    std::int64_t competitionID = 0;
    std::int64_t homeTabsID = 0;
    std::string createdAt;
    std::string updatedAt;

    using M = HomeTalentDescriptionModel;
    // A new member needs its entry here as well, or it is not read from the JSON.
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &M::id).orDefault(), kits::json::key("name", &M::name).orDefault(),
        kits::json::key("description", &M::datumDescription).orDefault(),
        kits::json::key("sorting", &M::sorting).orDefault(),
        kits::json::key("status", &M::status).orDefault(), kits::json::key("videos", &M::videos).orDefault(),
        kits::json::key("competition_id", &M::competitionID).orDefault(),
        kits::json::key("home_tabs_id", &M::homeTabsID).orDefault(),
        kits::json::key("created_at", &M::createdAt).orDefault(),
        kits::json::key("updated_at", &M::updatedAt).orDefault());

    bool operator==(const HomeTalentDescriptionModel&) const = default;
};

} // namespace orvo
