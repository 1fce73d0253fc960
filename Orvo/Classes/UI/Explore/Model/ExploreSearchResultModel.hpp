#pragma once

#include "Classes/UI/Explore/Model/ItemSearchResultModel.hpp"
#include "Classes/UI/Explore/Model/MetaExploreSearchModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// The answer of a keyword search (programmes or photos): only the status block is required.
struct ExploreSearchResultModel {
    std::optional<std::vector<ItemSearchResultModel>> data;
    std::optional<MetaExploreSearchModel> meta;
    StatusModel status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &ExploreSearchResultModel::data),
                        kits::json::key("meta", &ExploreSearchResultModel::meta),
                        kits::json::key("status", &ExploreSearchResultModel::status));

    bool operator==(const ExploreSearchResultModel&) const = default;
};

} // namespace orvo
