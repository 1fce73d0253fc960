#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// One of the user's chosen interests.
struct InterestProfileModel {
    std::int64_t id = 0;
    std::string name;
    std::string image;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &InterestProfileModel::id).orDefault(),
                        kits::json::key("name", &InterestProfileModel::name).orDefault(),
                        kits::json::key("image", &InterestProfileModel::image).orDefault());

    bool operator==(const InterestProfileModel&) const = default;
};

// The user's fields. `id` and `displayName` read a missing or null key as 0 and empty text; every
// other field keeps absence apart from empty text.
//
// `dob` is the birth date in whole seconds since 1970-01-01 00:00 UTC: every reader and every local
// write of the app uses seconds.
struct DataProfileModel {
    std::int64_t id = 0;
    std::string displayName;
    std::optional<std::string> email;
    std::optional<std::string> emailVerified;
    std::optional<std::string> phoneNumber;
    std::optional<std::string> phoneVerified;
    std::optional<std::string> photoUrl;
    std::optional<std::int64_t> dob;
    std::optional<std::string> location;
    std::optional<std::string> gender;
    std::optional<std::string> nickname;
    std::optional<std::vector<InterestProfileModel>> interest;
    std::optional<std::string> phoneCode;
    std::optional<std::string> countryCode;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &DataProfileModel::id).orDefault(),
                        kits::json::key("display_name", &DataProfileModel::displayName).orDefault(),
                        kits::json::key("email", &DataProfileModel::email),
                        kits::json::key("email_verified", &DataProfileModel::emailVerified),
                        kits::json::key("phone_number", &DataProfileModel::phoneNumber),
                        kits::json::key("phone_verified", &DataProfileModel::phoneVerified),
                        kits::json::key("photo_url", &DataProfileModel::photoUrl),
                        kits::json::key("dob", &DataProfileModel::dob),
                        kits::json::key("location", &DataProfileModel::location),
                        kits::json::key("gender", &DataProfileModel::gender),
                        kits::json::key("nickname", &DataProfileModel::nickname),
                        kits::json::key("interest", &DataProfileModel::interest),
                        kits::json::key("phone_code", &DataProfileModel::phoneCode),
                        kits::json::key("country_code", &DataProfileModel::countryCode));

    bool operator==(const DataProfileModel&) const = default;
};

struct MetaProfileModel {
    std::string imagePath;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("image_path", &MetaProfileModel::imagePath));

    bool operator==(const MetaProfileModel&) const = default;
};

// The signed-in user's profile, as the user-profile request answers it and as the app keeps it
// under the stored key "profile" (see ProfileStore). `meta` and `status` are required; `data` may
// be absent.
struct ProfileModel {
    std::optional<DataProfileModel> data;
    MetaProfileModel meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &ProfileModel::data),
                                                     kits::json::key("meta", &ProfileModel::meta),
                                                     kits::json::key("status", &ProfileModel::status));

    bool operator==(const ProfileModel&) const = default;
};

} // namespace orvo
