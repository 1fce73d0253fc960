#pragma once

#include "Core/Network/Models/PaginationMetaModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The meta block of banner-style answers and of the watch history: paging and the address prefix
// of the answer's pictures.
struct MetaBannerModel {
    PaginationMetaModel pagination;
    std::optional<std::string> imagePath;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &MetaBannerModel::pagination),
                        kits::json::key("image_path", &MetaBannerModel::imagePath));

    bool operator==(const MetaBannerModel&) const = default;
};

} // namespace orvo
