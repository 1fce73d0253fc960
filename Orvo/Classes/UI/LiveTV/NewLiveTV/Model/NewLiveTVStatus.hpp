#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <string>
#include <tuple>

namespace orvo {

// The schedule answer's status block: code 0 is success, messageClient the text shown otherwise.
// All three keys are required.
struct NewLiveTVStatus {
    std::int64_t code = 0;
    std::string messageServer;
    std::string messageClient;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("code", &NewLiveTVStatus::code),
                        kits::json::key("message_server", &NewLiveTVStatus::messageServer),
                        kits::json::key("message_client", &NewLiveTVStatus::messageClient));

    bool operator==(const NewLiveTVStatus&) const = default;
};

} // namespace orvo
