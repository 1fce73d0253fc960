#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// A creator's short-video profile (another creator's, or the signed-in user's own).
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
    std::string role;
    std::int64_t active = 0;
    bool following = false;
    std::int64_t totalFollowers = 0;
    std::optional<std::string> createAt;
    std::optional<std::string> updateAt;
    std::string profileURL;

    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &OtherUsersTalentProfileEntityModel::id),
        kits::json::key("user_id", &OtherUsersTalentProfileEntityModel::userID),
        kits::json::key("nickname", &OtherUsersTalentProfileEntityModel::nickname),
        kits::json::key("display_name", &OtherUsersTalentProfileEntityModel::displayName),
        kits::json::key("thumbnail", &OtherUsersTalentProfileEntityModel::thumbnail),
        kits::json::key("dob", &OtherUsersTalentProfileEntityModel::dob),
        kits::json::key("email", &OtherUsersTalentProfileEntityModel::email),
        kits::json::key("gender", &OtherUsersTalentProfileEntityModel::gender),
        kits::json::key("phone_code", &OtherUsersTalentProfileEntityModel::phoneCode),
        kits::json::key("country_code", &OtherUsersTalentProfileEntityModel::countryCode),
        kits::json::key("phone", &OtherUsersTalentProfileEntityModel::phone),
        kits::json::key("role", &OtherUsersTalentProfileEntityModel::role),
        kits::json::key("active", &OtherUsersTalentProfileEntityModel::active),
        kits::json::key("following", &OtherUsersTalentProfileEntityModel::following),
        kits::json::key("total_followers", &OtherUsersTalentProfileEntityModel::totalFollowers),
        kits::json::key("create_at", &OtherUsersTalentProfileEntityModel::createAt),
        kits::json::key("update_at", &OtherUsersTalentProfileEntityModel::updateAt),
        kits::json::key("profile_url", &OtherUsersTalentProfileEntityModel::profileURL));

    // A judge's role names "judges", in any case and anywhere in the text.
    bool isJudge() const;

    bool operator==(const OtherUsersTalentProfileEntityModel&) const = default;
};

} // namespace orvo
