#pragma once

#include "Core/Network/Models/AdsDurationType.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <tuple>

namespace orvo {

// One ad-duration entry: what it is for (1 refresh, 2 reload) and how long, in milliseconds.
struct AdsDurationEntityModel {
    std::optional<std::int64_t> id;
    std::optional<AdsDurationType> code;
    std::optional<double> duration;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &AdsDurationEntityModel::id),
                        kits::json::key("code", &AdsDurationEntityModel::code),
                        kits::json::key("duration", &AdsDurationEntityModel::duration));

    bool operator==(const AdsDurationEntityModel&) const = default;
};

} // namespace orvo
