#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

struct VerifyData {
    std::string accessToken;
    std::int64_t userID = 0;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("access_token", &VerifyData::accessToken),
                        kits::json::key("id", &VerifyData::userID));

    bool operator==(const VerifyData&) const = default;
};

struct VerifyMeta {
    std::string imagePath;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("image_path", &VerifyMeta::imagePath));

    bool operator==(const VerifyMeta&) const = default;
};

// The status block of the code request and the code check; all three keys are required.
struct VerifyStatus {
    std::int64_t code = 0;
    std::string messageServer;
    std::string messageClient;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("code", &VerifyStatus::code),
                        kits::json::key("message_server", &VerifyStatus::messageServer),
                        kits::json::key("message_client", &VerifyStatus::messageClient));

    bool operator==(const VerifyStatus&) const = default;
};

// The answer of the code request; the screen reads only the status's code and messageClient.
struct VerifyEntity {
    std::optional<VerifyData> data;
    std::optional<VerifyMeta> meta;
    std::optional<VerifyStatus> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &VerifyEntity::data),
                                                     kits::json::key("meta", &VerifyEntity::meta),
                                                     kits::json::key("status", &VerifyEntity::status));

    bool operator==(const VerifyEntity&) const = default;
};

} // namespace orvo
