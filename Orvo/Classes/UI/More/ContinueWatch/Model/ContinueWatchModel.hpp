#pragma once

#include "Classes/UI/More/ContinueWatch/Model/ItemContinueWatchPageModel.hpp"
#include "Classes/UI/More/ContinueWatch/Model/MetaContinueWatchPageModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// A page of the continue-watching list, and the answer to removing an item (only its status is
// read). The last page received is stored under "watch".
struct ContinueWatchModel {
    std::optional<std::vector<ItemContinueWatchPageModel>> data;
    std::optional<MetaContinueWatchPageModel> meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &ContinueWatchModel::data),
                                                     kits::json::key("meta", &ContinueWatchModel::meta),
                                                     kits::json::key("status", &ContinueWatchModel::status));

    bool operator==(const ContinueWatchModel&) const = default;
};

} // namespace orvo
