#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// One interest of the signed-in user. Every key may be missing or null.
struct LoginInterest {
    std::int64_t id = 0;
    std::string name;
    std::string image;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &LoginInterest::id).orDefault(),
                        kits::json::key("name", &LoginInterest::name).orDefault(),
                        kits::json::key("image", &LoginInterest::image).orDefault());

    bool operator==(const LoginInterest&) const = default;
};

// The account fields of a sign-in answer. Nothing is ever absent: a missing or null key reads as
// 0, empty text or an empty list, and encoding always writes all fifteen keys. "photo_url" and
// "photoURL" are two independent fields.
struct LoginData {
    std::int64_t id = 0;
    std::string nickname;
    std::string displayName;
    std::string email;
    std::string emailVerified;
    std::string phoneNumber;
    std::string phoneVerified;
    std::string dataPhotoURL;
    std::int64_t dob = 0;
    std::string location;
    std::string gender;
    std::string accessToken;
    std::vector<LoginInterest> interest;
    std::string photoURL;
    std::string username;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &LoginData::id).orDefault(),
                        kits::json::key("nickname", &LoginData::nickname).orDefault(),
                        kits::json::key("display_name", &LoginData::displayName).orDefault(),
                        kits::json::key("email", &LoginData::email).orDefault(),
                        kits::json::key("email_verified", &LoginData::emailVerified).orDefault(),
                        kits::json::key("phone_number", &LoginData::phoneNumber).orDefault(),
                        kits::json::key("phone_verified", &LoginData::phoneVerified).orDefault(),
                        kits::json::key("photo_url", &LoginData::dataPhotoURL).orDefault(),
                        kits::json::key("dob", &LoginData::dob).orDefault(),
                        kits::json::key("location", &LoginData::location).orDefault(),
                        kits::json::key("gender", &LoginData::gender).orDefault(),
                        kits::json::key("access_token", &LoginData::accessToken).orDefault(),
                        kits::json::key("interest", &LoginData::interest).orDefault(),
                        kits::json::key("photoURL", &LoginData::photoURL).orDefault(),
                        kits::json::key("username", &LoginData::username).orDefault());

    bool operator==(const LoginData&) const = default;
};

struct LoginMeta {
    std::string imagePath;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("image_path", &LoginMeta::imagePath));

    bool operator==(const LoginMeta&) const = default;
};

// The status block of a sign-in answer; all three keys are required.
struct LoginStatus {
    std::int64_t code = 0;
    std::string messageServer;
    std::string messageClient;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("code", &LoginStatus::code),
                        kits::json::key("message_server", &LoginStatus::messageServer),
                        kits::json::key("message_client", &LoginStatus::messageClient));

    bool operator==(const LoginStatus&) const = default;
};

// The answer of every request that signs a user in (sign-in, completion of sign-up, password
// change), and the record kept under "login". `meta` and `status` are absent or complete.
struct LoginNewEntity {
    std::optional<LoginData> data;
    std::optional<LoginMeta> meta;
    std::optional<LoginStatus> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &LoginNewEntity::data),
                                                     kits::json::key("meta", &LoginNewEntity::meta),
                                                     kits::json::key("status", &LoginNewEntity::status));

    bool operator==(const LoginNewEntity&) const = default;
};

} // namespace orvo
