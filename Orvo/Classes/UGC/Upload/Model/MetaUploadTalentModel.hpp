#pragma once

#include "Core/Network/Models/PaginationMetaModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The upload tab's paging block: all four numbers required.
using PaginationUploadTalentModel = PaginationMetaModel;

// The meta block of the upload tab's record: paging and the picture path required, the video path
// optional.
struct MetaUploadTalentModel {
    PaginationUploadTalentModel pagination;
    std::string imagePath;
    std::optional<std::string> videoPath;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &MetaUploadTalentModel::pagination),
                        kits::json::key("image_path", &MetaUploadTalentModel::imagePath),
                        kits::json::key("video_path", &MetaUploadTalentModel::videoPath));

    bool operator==(const MetaUploadTalentModel&) const = default;
};

} // namespace orvo
