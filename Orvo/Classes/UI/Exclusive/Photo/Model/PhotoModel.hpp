/*
 * Joins a list of photo cards with the meta block and status of the same answer, mapped by one key
 * table.
 */
#pragma once

#include "Classes/UI/Exclusive/Photo/Model/DataPhoto.hpp"
#include "Core/Network/Models/Meta.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// A page of a programme's photo cards: "meta" and "status" are required.
struct PhotoModel {
    // An absent list is distinct from a present list of length zero, so check presence before
    // size.
    std::optional<std::vector<DataPhoto>> data;
    Meta meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &PhotoModel::data),
                                                     kits::json::key("meta", &PhotoModel::meta),
                                                     kits::json::key("status", &PhotoModel::status));

    bool operator==(const PhotoModel&) const = default;
};

} // namespace orvo
