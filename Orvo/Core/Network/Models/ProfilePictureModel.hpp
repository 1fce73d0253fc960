#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The uploaded photo: its address, which the profile editors copy into the stored profile.
struct DataProfilePictureModel {
    std::optional<std::string> photo;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("photo", &DataProfilePictureModel::photo));

    bool operator==(const DataProfilePictureModel&) const = default;
};

// The service's image path; nothing reads it, but an answer without it does not decode.
struct MetaProfilePictureModel {
    std::string imagePath;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("image_path", &MetaProfilePictureModel::imagePath));

    bool operator==(const MetaProfilePictureModel&) const = default;
};

// The answer of a profile-photo upload: status code 0 is success.
struct ProfilePictureModel {
    std::optional<DataProfilePictureModel> data;
    MetaProfilePictureModel meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &ProfilePictureModel::data),
                                                     kits::json::key("meta", &ProfilePictureModel::meta),
                                                     kits::json::key("status", &ProfilePictureModel::status));

    bool operator==(const ProfilePictureModel&) const = default;
};

} // namespace orvo
