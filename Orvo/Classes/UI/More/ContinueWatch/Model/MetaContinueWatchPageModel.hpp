#pragma once

#include "Core/Network/Models/PaginationMetaModel.hpp"
#include "kits/json/Key.hpp"

#include <string>
#include <tuple>

namespace orvo {

// The paging block of the continue-watching list (four required numbers).
using PaginationContinueWatchPageModel = PaginationMetaModel;

// The meta block of the continue-watching list; both fields are required.
struct MetaContinueWatchPageModel {
    PaginationContinueWatchPageModel pagination;
    std::string imagePath;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &MetaContinueWatchPageModel::pagination),
                        kits::json::key("image_path", &MetaContinueWatchPageModel::imagePath));

    bool operator==(const MetaContinueWatchPageModel&) const = default;
};

} // namespace orvo
