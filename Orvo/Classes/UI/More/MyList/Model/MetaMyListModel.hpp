/*
 * Joins the paging block of a bookmark list with the path prefix that the My List rows put before
 * each portrait image.
 */
#pragma once

#include "Core/Network/Models/PaginationMetaModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The meta block of the bookmark lists.
struct MetaMyListModel {
    PaginationMetaModel pagination;
    // May be empty; the rows then use "-" as prefix.
    std::optional<std::string> imagePath;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &MetaMyListModel::pagination),
                        kits::json::key("image_path", &MetaMyListModel::imagePath));

    bool operator==(const MetaMyListModel&) const = default;
};

} // namespace orvo
