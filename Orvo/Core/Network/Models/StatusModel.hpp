#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <string>
#include <tuple>

namespace orvo {

// The status block of every REST answer: code 0 means success; otherwise messageClient is the text
// the screen shows. All three keys are required.
struct StatusModel {
    std::int64_t code = 0;
    std::string messageClient;
    std::string messageServer;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("code", &StatusModel::code),
                        kits::json::key("message_client", &StatusModel::messageClient),
                        kits::json::key("message_server", &StatusModel::messageServer));

    bool operator==(const StatusModel&) const = default;
};

} // namespace orvo
