#pragma once

#include "Classes/UGC/Upload/Model/MetaUploadTalentModel.hpp"
#include "Classes/UGC/Upload/Model/UploadTalentEntityModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// The record the upload tab's presenter holds; no request fills it, so it keeps the empty value it
// is made with. Its status is required.
struct UploadTalentEntity {
    std::optional<std::vector<UploadTalentEntityModel>> data;
    std::optional<MetaUploadTalentModel> meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &UploadTalentEntity::data),
                                                     kits::json::key("meta", &UploadTalentEntity::meta),
                                                     kits::json::key("status", &UploadTalentEntity::status));

    bool operator==(const UploadTalentEntity&) const = default;
};

} // namespace orvo
