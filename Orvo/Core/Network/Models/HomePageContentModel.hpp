/*
 * Wraps one page of home lineup items with an optional meta block and the request's status.
 */
#pragma once

#include "Core/Network/Models/ItemHomePageContentModel.hpp"
#include "Core/Network/Models/MetaHomePageModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// The answer of the home-page content requests: a page of lineup items.
struct HomePageContentModel {
    std::optional<std::vector<ItemHomePageContentModel>> data;
    std::optional<MetaHomePageModel> meta;
    // The only required block: an answer with a status alone still decodes, leaving data and meta
    // absent, so check data before walking the list.
    StatusModel status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &HomePageContentModel::data),
                        kits::json::key("meta", &HomePageContentModel::meta),
                        kits::json::key("status", &HomePageContentModel::status));

    bool operator==(const HomePageContentModel&) const = default;
};

} // namespace orvo
