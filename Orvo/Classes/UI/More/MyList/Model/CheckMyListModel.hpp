#pragma once

#include "Classes/UI/More/MyList/Model/DataCheckMyList.hpp"
#include "Classes/UI/More/MyList/Model/MetaCheckMyList.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>

namespace orvo {

// Whether one content item is in the user's list: status code 0 says it is.
struct CheckMyListModel {
    std::optional<DataCheckMyList> data;
    std::optional<MetaCheckMyList> meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &CheckMyListModel::data),
                                                     kits::json::key("meta", &CheckMyListModel::meta),
                                                     kits::json::key("status", &CheckMyListModel::status));

    bool operator==(const CheckMyListModel&) const = default;
};

} // namespace orvo
