#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <string>
#include <tuple>

namespace orvo {

// The status block of the rating answers: the keys of the shared status block, all three required.
struct StatusRate {
    std::int64_t code = 0;
    std::string messageServer;
    std::string messageClient;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("code", &StatusRate::code),
                        kits::json::key("message_server", &StatusRate::messageServer),
                        kits::json::key("message_client", &StatusRate::messageClient));

    bool operator==(const StatusRate&) const = default;
};

} // namespace orvo
