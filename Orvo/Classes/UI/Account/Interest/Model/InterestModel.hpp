#pragma once

#include "Classes/UI/Account/Interest/Model/ItemModel.hpp"
#include "Core/Network/Models/MetaModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <tuple>
#include <vector>

namespace orvo {

// The service's genre list: all three blocks required (the list may be empty).
struct InterestModel {
    std::vector<ItemModel> data;
    MetaModel meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &InterestModel::data),
                                                     kits::json::key("meta", &InterestModel::meta),
                                                     kits::json::key("status", &InterestModel::status));

    bool operator==(const InterestModel&) const = default;
};

} // namespace orvo
