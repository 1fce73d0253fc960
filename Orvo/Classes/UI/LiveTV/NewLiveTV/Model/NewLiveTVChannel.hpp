#pragma once

#include "kits/json/EnumCases.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace orvo {

// The four channels as the schedule names them; any other text fails the programme that holds it.
enum class NewLiveTVChannel { orvo, kavi, pelotv, varo };

constexpr std::string_view rawValue(NewLiveTVChannel channel) {
    switch (channel) {
    case NewLiveTVChannel::orvo:
        return "orvo";
    case NewLiveTVChannel::kavi:
        return "kavi";
    case NewLiveTVChannel::pelotv:
        return "pelotv";
    case NewLiveTVChannel::varo:
        return "varo";
    }
    return "orvo";
}

constexpr auto jsonCases(NewLiveTVChannel) {
    using kits::json::as;
    return kits::json::cases(as(NewLiveTVChannel::orvo, "orvo"), as(NewLiveTVChannel::kavi, "kavi"),
                             as(NewLiveTVChannel::pelotv, "pelotv"), as(NewLiveTVChannel::varo, "varo"));
}

} // namespace orvo
