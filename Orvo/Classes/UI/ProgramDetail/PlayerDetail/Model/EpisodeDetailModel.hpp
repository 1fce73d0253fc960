/*
 * Joins an episode's detail block with its meta and status through their JSON keys. A missing
 * genre inside data is accepted, but any other field missing there fails the whole answer, not
 * just that block.
 */
#pragma once

#include "Classes/UI/ProgramDetail/PlayerDetail/Model/DataEpisodeDetail.hpp"
#include "Core/Network/Models/Meta.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <tuple>

namespace orvo {

// The answer to an episode's detail request: all three blocks are required.
struct EpisodeDetailModel {
    DataEpisodeDetail data;
    Meta meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &EpisodeDetailModel::data),
                                                     kits::json::key("meta", &EpisodeDetailModel::meta),
                                                     kits::json::key("status", &EpisodeDetailModel::status));

    bool operator==(const EpisodeDetailModel&) const = default;
};

} // namespace orvo
