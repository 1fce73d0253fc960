/*
 * Decodes the person behind a leaderboard row from the service's user keys.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// Who a leaderboard row is about.
struct Contestant {
    std::int64_t id = 0;
    // Name and role may be absent, so a row must cope with a contestant known by id alone.
    std::optional<std::string> name;
    std::optional<std::string> role;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("user_id", &Contestant::id),
                                                     kits::json::key("display_name", &Contestant::name),
                                                     kits::json::key("role", &Contestant::role));

    bool operator==(const Contestant&) const = default;
};

} // namespace orvo
