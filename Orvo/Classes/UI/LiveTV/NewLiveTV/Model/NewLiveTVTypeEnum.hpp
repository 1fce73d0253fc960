#pragma once

#include "kits/json/EnumCases.hpp"

namespace orvo {

// Whether the service lists a programme as a recording or as live; decoded and kept, read by nobody.
enum class NewLiveTVTypeEnum { catchup, live };

constexpr auto jsonCases(NewLiveTVTypeEnum) {
    using kits::json::as;
    return kits::json::cases(as(NewLiveTVTypeEnum::catchup, "catchup"), as(NewLiveTVTypeEnum::live, "live"));
}

} // namespace orvo
