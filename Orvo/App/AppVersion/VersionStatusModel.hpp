#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The "data" block of the version-status answer (carried, not used by the check).
struct DataVersionStatusModel {
    std::optional<std::int64_t> code;
    std::optional<std::string> messageClient;
    std::optional<std::string> messageServer;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("code", &DataVersionStatusModel::code),
                        kits::json::key("message_client", &DataVersionStatusModel::messageClient),
                        kits::json::key("message_server", &DataVersionStatusModel::messageServer));
    bool operator==(const DataVersionStatusModel&) const = default;
};

// The status block of the version-status answer: `status` 1 asks for an update, 2 offers one,
// 3 says none is pending; `messageClient` is the pop-up's body.
struct StatusVersionStatusModel {
    std::optional<std::int64_t> code;
    std::optional<std::int64_t> status;
    std::optional<std::string> messageClient;
    std::optional<std::string> messageServer;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("code", &StatusVersionStatusModel::code),
                        kits::json::key("status", &StatusVersionStatusModel::status),
                        kits::json::key("message_client", &StatusVersionStatusModel::messageClient),
                        kits::json::key("message_server", &StatusVersionStatusModel::messageServer));
    bool operator==(const StatusVersionStatusModel&) const = default;
};

// The version-status answer. Every key is optional; a value of the wrong type fails the answer.
struct VersionStatusModel {
    std::optional<DataVersionStatusModel> data;
    std::optional<StatusVersionStatusModel> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &VersionStatusModel::data),
                                                     kits::json::key("status", &VersionStatusModel::status));
    bool operator==(const VersionStatusModel&) const = default;
};

} // namespace orvo
