#pragma once

#include "Core/Network/Models/CustParam.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// The banner-ad settings of a stream. The banner reads only the targeting pairs; the interval and
// the path are carried as the service sends them.
struct Gpt {
    std::optional<std::int64_t> intervalGpt;
    std::optional<std::string> path;
    std::optional<std::vector<CustParam>> custParam;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("interval_gpt", &Gpt::intervalGpt),
                        kits::json::key("path", &Gpt::path), kits::json::key("cust_params", &Gpt::custParam));

    bool operator==(const Gpt&) const = default;
};

} // namespace orvo
