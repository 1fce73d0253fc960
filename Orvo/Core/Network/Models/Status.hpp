#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The lenient status block some answers carry: code and both messages may be missing.
struct Status {
    std::optional<std::int64_t> code;
    std::optional<std::string> messageClient;
    std::optional<std::string> messageServer;

    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("code", &Status::code), kits::json::key("message_client", &Status::messageClient),
        kits::json::key("message_server", &Status::messageServer));

    bool operator==(const Status&) const = default;
};

} // namespace orvo
