#pragma once

#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One ad break as the service lists it with a stream link. Carried only: the player's breaks come
// from the link's VMAP address.
struct AdsIma {
    std::optional<std::string> timeoffset;
    std::optional<std::string> adtaguri;
    std::optional<std::string> displayType;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("timeoffset", &AdsIma::timeoffset),
                                                     kits::json::key("adtaguri", &AdsIma::adtaguri),
                                                     kits::json::key("display_type", &AdsIma::displayType));

    bool operator==(const AdsIma&) const = default;
};

} // namespace orvo
