#pragma once

#include "kits/json/EnumCases.hpp"

#include <cstdint>
#include <optional>

namespace orvo {

// The kind of an entry of the players' ad-duration list (its `code`).
enum class AdsDurationType : std::int64_t { refresh = 1, reload = 2 };

constexpr std::int64_t rawValue(AdsDurationType type) {
    return static_cast<std::int64_t>(type);
}

// The case of `raw`; none for any number but 1 and 2.
constexpr std::optional<AdsDurationType> adsDurationType(std::int64_t raw) {
    if (raw == 1 || raw == 2) {
        return static_cast<AdsDurationType>(raw);
    }
    return std::nullopt;
}

// JSON carries the raw number; any other number fails the record that holds it.
constexpr auto jsonCases(AdsDurationType) {
    using kits::json::as;
    return kits::json::cases(as(AdsDurationType::refresh, rawValue(AdsDurationType::refresh)),
                             as(AdsDurationType::reload, rawValue(AdsDurationType::reload)));
}

} // namespace orvo
