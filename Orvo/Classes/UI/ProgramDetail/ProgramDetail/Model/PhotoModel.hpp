#pragma once

#include "Classes/UI/ProgramDetail/ProgramDetail/Model/ItemPhotoModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// A page of a programme's photos: only the status block is required.
struct PhotoModel {
    std::optional<std::vector<ItemPhotoModel>> data;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &PhotoModel::data),
                                                     kits::json::key("status", &PhotoModel::status));

    bool operator==(const PhotoModel&) const = default;
};

} // namespace orvo
