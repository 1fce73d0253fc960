#pragma once

#include "kits/json/Key.hpp"

#include <string>
#include <tuple>

namespace orvo {

// One name-value entry of the ad-parameters answer (a JSON array of them). Both keys are required.
struct CustomTargeting {
    std::string name;
    std::string value;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("name", &CustomTargeting::name),
                                                     kits::json::key("value", &CustomTargeting::value));

    bool operator==(const CustomTargeting&) const = default;
};

} // namespace orvo
