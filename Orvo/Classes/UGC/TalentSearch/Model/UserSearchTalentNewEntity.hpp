/*
 * Describes the JSON of a page of creators as plain structs. The outermost one holds the creators,
 * the paging data and a status, and each struct's jsonKeys table ties JSON names to members for
 * the JSON kit. The fields are optional, so a value that is absent stays distinct from zero, false
 * or an empty string, and code reading them has to handle the missing case.
 */
#pragma once

#include "Core/Network/Models/MetaVideoTalentModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// One creator of a creator list (search results, followers, followings); every field optional.
struct UserSearchTalentNewEntityModel {
    // Separate from userId: the two are filled from different keys, "id" and "user_id", and
    // nothing here makes them equal.
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> userId;
    std::optional<std::int64_t> active;
    std::optional<std::int64_t> totalFollowers;
    std::optional<std::string> countryCode;
    std::optional<std::string> displayName;
    std::optional<std::string> dob;
    std::optional<std::string> email;
    std::optional<std::string> gender;
    std::optional<std::string> nickname;
    std::optional<std::string> phone;
    std::optional<std::string> phoneCode;
    std::optional<std::string> profileUrl;
    std::optional<std::string> role;
    std::optional<std::string> thumbnail;
    // Has three states: true, false and not given. Testing the optional itself only tells whether
    // a value is present.
    std::optional<bool> following;

    using M = UserSearchTalentNewEntityModel;
    // Pairs each JSON name with its member. A new field needs an entry here as well, or it isn't
    // mapped. The table has to stand below the fields, because a static member's initializer can
    // only name members already declared.
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &M::id), kits::json::key("user_id", &M::userId),
        kits::json::key("active", &M::active), kits::json::key("total_followers", &M::totalFollowers),
        kits::json::key("country_code", &M::countryCode), kits::json::key("display_name", &M::displayName),
        kits::json::key("dob", &M::dob), kits::json::key("email", &M::email),
        kits::json::key("gender", &M::gender), kits::json::key("nickname", &M::nickname),
        kits::json::key("phone", &M::phone), kits::json::key("phone_code", &M::phoneCode),
        kits::json::key("profile_url", &M::profileUrl), kits::json::key("role", &M::role),
        kits::json::key("thumbnail", &M::thumbnail), kits::json::key("following", &M::following));

    // Compares member by member, so a new field is included automatically. An empty optional
    // differs from one holding a default value: no follower total is not equal to a total of 0.
    bool operator==(const UserSearchTalentNewEntityModel&) const = default;
};

// Where a page stands in the whole list. Each number can be missing on its own, so check it before
// computing whether another page follows.
struct UserSearchTalentNewPagination {
    std::optional<std::int64_t> currentPage;
    std::optional<std::int64_t> perPage;
    std::optional<std::int64_t> total;
    std::optional<std::int64_t> totalPage;

    using M = UserSearchTalentNewPagination;
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("current_page", &M::currentPage), kits::json::key("per_page", &M::perPage),
        kits::json::key("total", &M::total), kits::json::key("total_page", &M::totalPage));

    bool operator==(const UserSearchTalentNewPagination&) const = default;
};

// A present "ads_interval" must carry its three lines.
struct UserSearchTalentNewMeta {
    // Paging data can be absent at two levels: no meta at all, or a meta without pagination.
    std::optional<UserSearchTalentNewPagination> pagination;
    std::optional<AdsIntervalModel> adsInterval;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &UserSearchTalentNewMeta::pagination),
                        kits::json::key("ads_interval", &UserSearchTalentNewMeta::adsInterval));

    bool operator==(const UserSearchTalentNewMeta&) const = default;
};

// A list of creators: a user search's results, or a creator's followers or followings.
struct UserSearchTalentNewEntity {
    // No list and an empty list are different values here, and the comparison below tells them
    // apart.
    std::optional<std::vector<UserSearchTalentNewEntityModel>> data;
    std::optional<UserSearchTalentNewMeta> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &UserSearchTalentNewEntity::data),
                        kits::json::key("meta", &UserSearchTalentNewEntity::meta),
                        kits::json::key("status", &UserSearchTalentNewEntity::status));

    // Compares the whole tree, including each creator in order, so the same creators in another
    // order are unequal.
    bool operator==(const UserSearchTalentNewEntity&) const = default;
};

} // namespace orvo
