/*
 * Describes the decoded answer of an account lookup as plain value structs, each pairing its
 * fields with a constexpr `jsonKeys` table that ties a JSON key to a member pointer. `LoginModel`
 * is the outermost record and nests the account, which in turn holds the interest list. Whether a
 * key may be missing follows from the member's type and from `orDefault()`: an optional member may
 * be absent, a plain one without `orDefault()` must be present.
 */
#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// One interest of the account an availability check found; every key is required.
struct InterestLoginModel {
    std::int64_t id = 0;
    std::string name;
    std::string image;

    // The table stands below the members because a static member's in-class initializer sees only
    // names declared above it.
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("id", &InterestLoginModel::id),
                                                     kits::json::key("name", &InterestLoginModel::name),
                                                     kits::json::key("image", &InterestLoginModel::image));

    // `DataLoginModel` compares a vector of this type, so its own defaulted comparison would be
    // deleted without this one.
    bool operator==(const InterestLoginModel&) const = default;
};

// The account an address or number belongs to: `id` and `displayName` read 0 and "" when missing
// or null, the rest is absent then.
struct DataLoginModel {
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
    std::optional<std::string> accessToken;
    std::optional<std::vector<InterestLoginModel>> interest;

    // After decoding, an `id` of 0 may mean a sent 0, a null or a missing key, while `dob` keeps a
    // sent 0 apart from an absent value.
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &DataLoginModel::id).orDefault(),
        kits::json::key("display_name", &DataLoginModel::displayName).orDefault(),
        kits::json::key("email", &DataLoginModel::email),
        kits::json::key("email_verified", &DataLoginModel::emailVerified),
        kits::json::key("phone_number", &DataLoginModel::phoneNumber),
        kits::json::key("phone_verified", &DataLoginModel::phoneVerified),
        kits::json::key("photo_url", &DataLoginModel::photoUrl), kits::json::key("dob", &DataLoginModel::dob),
        kits::json::key("location", &DataLoginModel::location),
        kits::json::key("gender", &DataLoginModel::gender),
        kits::json::key("nickname", &DataLoginModel::nickname),
        kits::json::key("access_token", &DataLoginModel::accessToken),
        kits::json::key("interest", &DataLoginModel::interest));

    bool operator==(const DataLoginModel&) const = default;
};

struct MetaLoginModel {
    std::string imagePath;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("image_path", &MetaLoginModel::imagePath));

    bool operator==(const MetaLoginModel&) const = default;
};

// The answer of the older availability check of an e-mail address or phone number: `meta` and
// `status` are required.
struct LoginModel {
    // An empty object here gives a present account with `id` 0 and an empty `displayName`; null
    // gives no account.
    std::optional<DataLoginModel> data;
    MetaLoginModel meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &LoginModel::data),
                                                     kits::json::key("meta", &LoginModel::meta),
                                                     kits::json::key("status", &LoginModel::status));

    bool operator==(const LoginModel&) const = default;
};

} // namespace orvo
