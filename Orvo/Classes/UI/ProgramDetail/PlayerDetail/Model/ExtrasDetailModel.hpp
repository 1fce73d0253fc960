/*
 * Joins an extra's detail block with its meta and status through their JSON keys. The status is
 * plain data here: a refusal that carries all three blocks decodes like any other answer, and
 * whoever receives it has to judge it.
 */
#pragma once

#include "Classes/UI/ProgramDetail/PlayerDetail/Model/DataExtrasDetail.hpp"
#include "Core/Network/Models/Meta.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <tuple>

namespace orvo {

// The answer to an extra's detail request: all three blocks are required.
struct ExtrasDetailModel {
    DataExtrasDetail data;
    Meta meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &ExtrasDetailModel::data),
                                                     kits::json::key("meta", &ExtrasDetailModel::meta),
                                                     kits::json::key("status", &ExtrasDetailModel::status));

    bool operator==(const ExtrasDetailModel&) const = default;
};

} // namespace orvo
