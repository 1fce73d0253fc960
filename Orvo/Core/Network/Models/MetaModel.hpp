#pragma once

#include "Core/Network/Models/PaginationInterestModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The meta block of the genre list and of the all-bookmarks answer.
struct MetaModel {
    PaginationInterestModel pagination;
    std::optional<std::string> imagePath;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("pagination", &MetaModel::pagination),
                                                     kits::json::key("image_path", &MetaModel::imagePath));

    bool operator==(const MetaModel&) const = default;
};

} // namespace orvo
