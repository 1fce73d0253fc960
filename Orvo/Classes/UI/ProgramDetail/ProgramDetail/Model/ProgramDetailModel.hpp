/*
 * Holds the decoded answer to a programme's detail request, together with the table that ties each
 * member to its JSON key. The data and meta blocks may be absent, so a reader tests them first, as
 * the page does before it reads the disclaimer.
 */
#pragma once

#include "Classes/UI/ProgramDetail/ProgramDetail/Model/MetaProgramDetailModel.hpp"
#include "Core/Network/Models/ItemProgramDetailModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>

namespace orvo {

// The answer to a programme's detail request: only the status block is required.
struct ProgramDetailModel {
    std::optional<ItemProgramDetailModel> data;
    std::optional<MetaProgramDetailModel> meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &ProgramDetailModel::data),
                                                     kits::json::key("meta", &ProgramDetailModel::meta),
                                                     kits::json::key("status", &ProgramDetailModel::status));

    bool operator==(const ProgramDetailModel&) const = default;
};

} // namespace orvo
