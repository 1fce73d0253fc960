/*
 * Carries one bookmarked programme from the JSON answer to its table row, where the title, the
 * portrait image and the item count are drawn and the id opens the next screen.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <string>
#include <tuple>

namespace orvo {

// One bookmarked programme; every field is required.
struct MyListDataModel {
    std::int64_t programId = 0;
    std::string programTitle;
    std::string portraitImage;
    // Zero makes a tapped row open the programme page instead.
    std::int64_t totalContent = 0;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("program_id", &MyListDataModel::programId),
                        kits::json::key("title", &MyListDataModel::programTitle),
                        kits::json::key("image", &MyListDataModel::portraitImage),
                        kits::json::key("total_content", &MyListDataModel::totalContent));

    bool operator==(const MyListDataModel&) const = default;
};

} // namespace orvo
