#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <tuple>

namespace orvo {

// One entry of the upload tab's record.
struct UploadTalentEntityModel {
    std::optional<std::int64_t> id;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("id", &UploadTalentEntityModel::id));

    bool operator==(const UploadTalentEntityModel&) const = default;
};

} // namespace orvo
