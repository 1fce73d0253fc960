#pragma once

#include "Core/Network/Models/VideoTalentEntityModel.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace orvo {

// One category of a short-video home tab, with its videos.
struct HomeTalentDescriptionModel {
    std::int64_t id = 0;
    std::string name;
    std::int64_t competitionID = 0;
    std::vector<VideoTalentEntityModel> videos;

    bool operator==(const HomeTalentDescriptionModel&) const = default;
};

} // namespace orvo
