#pragma once

#include "Classes/UI/LiveTV/NewLiveTV/Model/NewLiveTVEpg.hpp"
#include "kits/json/Key.hpp"

#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// One day of the schedule: its texts as shown, its programmes in order, and whether the page opens
// on it (the today badge).
struct NewLiveTVDatum {
    std::string date;
    std::string day;
    std::vector<NewLiveTVEpg> epg;
    bool active = false;

    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("date", &NewLiveTVDatum::date), kits::json::key("day", &NewLiveTVDatum::day),
        kits::json::key("epg", &NewLiveTVDatum::epg), kits::json::key("active", &NewLiveTVDatum::active));

    bool operator==(const NewLiveTVDatum&) const = default;
};

} // namespace orvo
