/*
 * Maps the JSON of a single competition's detail to plain fields, with no conversion beyond the
 * key names.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <string>
#include <tuple>

namespace orvo {

// One competition's detail; every key is required.
struct TalentComDetailEntityModel {
    std::int64_t id = 0;
    std::string title;
    std::string description;
    std::string thumbnail;
    // Filled from "terms_condition"; the field and key names differ, so a rename must keep the
    // key.
    std::string tc;
    // Both dates stay as the text the service sent; nothing here checks or parses them.
    std::string startDate;
    std::string endDate;
    std::string shareDetail;
    std::string competitionType;
    // Read from "leaderboard". When true on a page opened by id, the presenter asks for the
    // leaderboard once this detail has arrived.
    bool isLeaderboard = false;

    // Read and written in this order.
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("competition_id", &TalentComDetailEntityModel::id),
                        kits::json::key("title", &TalentComDetailEntityModel::title),
                        kits::json::key("description", &TalentComDetailEntityModel::description),
                        kits::json::key("thumbnail", &TalentComDetailEntityModel::thumbnail),
                        kits::json::key("leaderboard", &TalentComDetailEntityModel::isLeaderboard),
                        kits::json::key("terms_condition", &TalentComDetailEntityModel::tc),
                        kits::json::key("start_date", &TalentComDetailEntityModel::startDate),
                        kits::json::key("end_date", &TalentComDetailEntityModel::endDate),
                        kits::json::key("share_detail", &TalentComDetailEntityModel::shareDetail),
                        kits::json::key("competition_type", &TalentComDetailEntityModel::competitionType));

    bool operator==(const TalentComDetailEntityModel&) const = default;
};

} // namespace orvo
