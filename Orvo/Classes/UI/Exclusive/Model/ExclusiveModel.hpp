#pragma once

#include "Classes/UI/Exclusive/Model/ItemExclusiveModel.hpp"
#include "Classes/UI/Exclusive/Model/MetaExclusivePageModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// One page of exclusive items. Status code 0 is a page, 1 the end of the list.
struct ExclusiveModel {
    std::optional<std::vector<ItemExclusiveModel>> data;
    std::optional<MetaExclusivePageModel> meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &ExclusiveModel::data),
                                                     kits::json::key("meta", &ExclusiveModel::meta),
                                                     kits::json::key("status", &ExclusiveModel::status));

    bool operator==(const ExclusiveModel&) const = default;
};

} // namespace orvo
