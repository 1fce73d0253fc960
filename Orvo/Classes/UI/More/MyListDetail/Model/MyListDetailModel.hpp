/*
 * Wraps the service's answer to a list request: rows, paging details and a status. The status is
 * read first; the presenter takes data and meta for code 0, or for code 1 when the request was
 * unsorted, and both may be absent.
 */
#pragma once

#include "Classes/UI/More/MyList/Model/MetaMyListModel.hpp"
#include "Classes/UI/More/MyListDetail/Model/MyListDetailDataModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// One page of a programme's bookmarked items.
struct MyListDetailModel {
    std::optional<std::vector<MyListDetailDataModel>> data;
    std::optional<MetaMyListModel> meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &MyListDetailModel::data),
                                                     kits::json::key("meta", &MyListDetailModel::meta),
                                                     kits::json::key("status", &MyListDetailModel::status));

    bool operator==(const MyListDetailModel&) const = default;
};

} // namespace orvo
