#pragma once

#include "Core/Network/Models/CategoryListModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <tuple>
#include <vector>

namespace orvo {

// The answer of the exclusive category request; both keys are required. A good answer is kept
// under "categoryList".
struct CategoryModel {
    std::vector<CategoryListModel> data;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &CategoryModel::data),
                                                     kits::json::key("status", &CategoryModel::status));

    bool operator==(const CategoryModel&) const = default;
};

} // namespace orvo
