#pragma once

#include "Classes/UI/Account/Interest/Model/PaginationInterestModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The meta block of the genre list: paging, and the base of the genres' picture paths.
struct MetaModel {
    PaginationInterestModel pagination;
    std::optional<std::string> imagePath;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("pagination", &MetaModel::pagination),
                                                     kits::json::key("image_path", &MetaModel::imagePath));

    bool operator==(const MetaModel&) const = default;
};

} // namespace orvo
