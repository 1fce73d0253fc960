#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One creator's short-video profile (another creator's, or the user's own). Every field is
// required but the nickname and the two dates.
struct OtherUsersTalentProfileEntityModel {
    std::int64_t id = 0;
    std::int64_t userID = 0;
    std::optional<std::string> nickname;
    std::string displayName;
    std::string thumbnail;
    std::string dob;
    std::string email;
    std::string gender;
    std::string phoneCode;
    std::string countryCode;
    std::string phone;
    std::string role; // a role containing "judges", in any case, marks a judge
    std::int64_t active = 0;
    bool following = false; // the signed-in viewer follows this creator
    std::int64_t totalFollowers = 0;
    std::optional<std::string> createAt;
    std::optional<std::string> updateAt;
    std::string profileURL;

    using M = OtherUsersTalentProfileEntityModel;
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &M::id), kits::json::key("user_id", &M::userID),
        kits::json::key("nickname", &M::nickname), kits::json::key("display_name", &M::displayName),
        kits::json::key("thumbnail", &M::thumbnail), kits::json::key("dob", &M::dob),
        kits::json::key("email", &M::email), kits::json::key("gender", &M::gender),
        kits::json::key("phone_code", &M::phoneCode), kits::json::key("country_code", &M::countryCode),
        kits::json::key("phone", &M::phone), kits::json::key("role", &M::role),
        kits::json::key("active", &M::active), kits::json::key("following", &M::following),
        kits::json::key("total_followers", &M::totalFollowers), kits::json::key("create_at", &M::createAt),
        kits::json::key("update_at", &M::updateAt), kits::json::key("profile_url", &M::profileURL));

    // A judge's role names "judges", in any case and anywhere in the text.
    bool isJudge() const;

    bool operator==(const OtherUsersTalentProfileEntityModel&) const = default;
};

} // namespace orvo
