#pragma once

#include "kits/json/Key.hpp"

#include <string>
#include <tuple>

namespace orvo {

// One exclusive category: its name is the tab's title and the item request's type.
struct CategoryListModel {
    std::string name;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("name", &CategoryListModel::name));

    bool operator==(const CategoryListModel&) const = default;
};

} // namespace orvo
