#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The status block of the availability check; all three keys are required.
struct StatusNewRegister {
    std::int64_t code = 0;
    std::string messageServer;
    std::string messageClient;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("code", &StatusNewRegister::code),
                        kits::json::key("message_server", &StatusNewRegister::messageServer),
                        kits::json::key("message_client", &StatusNewRegister::messageClient));

    bool operator==(const StatusNewRegister&) const = default;
};

// The answer of the availability check of an e-mail address or phone number: code 0 means the
// name may be used.
struct NewRegisterEntity {
    std::optional<std::int64_t> data;
    std::optional<std::int64_t> meta;
    std::optional<StatusNewRegister> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &NewRegisterEntity::data),
                                                     kits::json::key("meta", &NewRegisterEntity::meta),
                                                     kits::json::key("status", &NewRegisterEntity::status));

    bool operator==(const NewRegisterEntity&) const = default;
};

} // namespace orvo
