#pragma once

#include "Core/Network/Models/AllStoryItemModel.hpp"
#include "Core/Network/Models/MetaStoryModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// The answer of a story line-up: one group per programme; `meta.imagePath` is the base path of
// every picture in it.
struct AllStoryModel {
    std::optional<std::vector<AllStoryItemModel>> data;
    std::optional<MetaStoryModel> meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &AllStoryModel::data),
                                                     kits::json::key("meta", &AllStoryModel::meta),
                                                     kits::json::key("status", &AllStoryModel::status));

    bool operator==(const AllStoryModel&) const = default;
};

} // namespace orvo
