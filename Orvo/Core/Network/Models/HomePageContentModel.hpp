#pragma once

#include "Core/Network/Models/ItemHomePageContentModel.hpp"
#include "Core/Network/Models/MetaHomePageModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"

#include <optional>
#include <vector>

namespace orvo {

// The answer of the home-page content requests: a page of lineup items.
struct HomePageContentModel {
    std::optional<std::vector<ItemHomePageContentModel>> data;
    std::optional<MetaHomePageModel> meta;
    StatusModel status;

    bool operator==(const HomePageContentModel&) const = default;
};

} // namespace orvo
