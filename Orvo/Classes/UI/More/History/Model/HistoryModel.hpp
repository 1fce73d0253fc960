#pragma once

#include "Classes/UI/More/History/Model/HistoryListModel.hpp"
#include "Core/Network/Models/MetaBannerModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// Every answer of the history target: a page of the history, or the status of a bookmark change or
// of clearing the history (usually without a list). Also the stored copy under "history".
struct HistoryModel {
    std::optional<std::vector<HistoryListModel>> data;
    std::optional<MetaBannerModel> meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &HistoryModel::data),
                                                     kits::json::key("meta", &HistoryModel::meta),
                                                     kits::json::key("status", &HistoryModel::status));

    bool operator==(const HistoryModel&) const = default;
};

} // namespace orvo
