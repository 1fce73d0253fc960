#pragma once

#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One custom-targeting pair of a stream's banner request. Both fields may be absent.
struct CustParam {
    std::optional<std::string> name;
    std::optional<std::string> value;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("name", &CustParam::name),
                                                     kits::json::key("value", &CustParam::value));

    bool operator==(const CustParam&) const = default;
};

} // namespace orvo
