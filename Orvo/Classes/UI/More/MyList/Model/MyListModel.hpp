#pragma once

#include "Classes/UI/More/MyList/Model/MetaMyListModel.hpp"
#include "Classes/UI/More/MyList/Model/MyListDataModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// The bookmarked programmes, and the answer to adding or removing a bookmark (its callers read the status
// code).
struct MyListModel {
    std::optional<std::vector<MyListDataModel>> data;
    std::optional<MetaMyListModel> meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &MyListModel::data),
                                                     kits::json::key("meta", &MyListModel::meta),
                                                     kits::json::key("status", &MyListModel::status));

    bool operator==(const MyListModel&) const = default;
};

} // namespace orvo
