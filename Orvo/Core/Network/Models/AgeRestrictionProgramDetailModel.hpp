#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <string>
#include <tuple>

namespace orvo {

// One age rating of a programme: all three fields are required.
struct AgeRestrictionProgramDetailModel {
    std::int64_t id = 0;
    std::string code;
    std::string name;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &AgeRestrictionProgramDetailModel::id),
                        kits::json::key("code", &AgeRestrictionProgramDetailModel::code),
                        kits::json::key("name", &AgeRestrictionProgramDetailModel::name));

    bool operator==(const AgeRestrictionProgramDetailModel&) const = default;
};

} // namespace orvo
