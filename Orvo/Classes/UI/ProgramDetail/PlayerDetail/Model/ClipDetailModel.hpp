/*
 * Joins the detail block of a clip with the meta and status that come with it. The keys tie each
 * member to its place in the JSON, and a refusal decodes into this type only when it carries all
 * three blocks.
 */
#pragma once

#include "Classes/UI/ProgramDetail/PlayerDetail/Model/DataClipDetail.hpp"
#include "Core/Network/Models/Meta.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <tuple>

namespace orvo {

// The answer to a clip's detail request: all three blocks are required.
struct ClipDetailModel {
    DataClipDetail data;
    Meta meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &ClipDetailModel::data),
                                                     kits::json::key("meta", &ClipDetailModel::meta),
                                                     kits::json::key("status", &ClipDetailModel::status));

    bool operator==(const ClipDetailModel&) const = default;
};

} // namespace orvo
