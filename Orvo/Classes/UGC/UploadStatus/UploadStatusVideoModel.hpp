/*
 * Maps the answer to an upload-status request onto three optional parts through a table of JSON
 * names and members.
 */
#pragma once

#include "Classes/UGC/UploadStatus/UploadStatusVideo.hpp"
#include "Core/Network/Models/MetaStoryModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>

namespace orvo {

// The upload-status answer.
struct UploadStatusVideoModel {
    std::optional<UploadStatusVideo> data;
    std::optional<MetaStoryModel> meta;
    std::optional<StatusModel> status;

    // Has to stay below the fields, because a static member's initializer can name only members
    // that are already declared.
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &UploadStatusVideoModel::data),
                        kits::json::key("meta", &UploadStatusVideoModel::meta),
                        kits::json::key("status", &UploadStatusVideoModel::status));

    bool operator==(const UploadStatusVideoModel&) const = default;
};

} // namespace orvo
