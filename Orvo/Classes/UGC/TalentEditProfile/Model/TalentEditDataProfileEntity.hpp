#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <tuple>

namespace orvo {

// The datum editor's result record: the service's status block.
struct TalentEditDataProfileEntity {
    StatusModel status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("status", &TalentEditDataProfileEntity::status));

    bool operator==(const TalentEditDataProfileEntity&) const = default;
};

} // namespace orvo
