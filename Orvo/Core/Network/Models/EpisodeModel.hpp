#pragma once

#include "Core/Network/Models/DataEpisode.hpp"
#include "Core/Network/Models/Meta.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// An episode list answer: `meta` and `status` are required, `data` may be missing.
struct EpisodeModel {
    std::optional<std::vector<DataEpisode>> data;
    Meta meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &EpisodeModel::data),
                                                     kits::json::key("meta", &EpisodeModel::meta),
                                                     kits::json::key("status", &EpisodeModel::status));

    bool operator==(const EpisodeModel&) const = default;
};

} // namespace orvo
