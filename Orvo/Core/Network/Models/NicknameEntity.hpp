#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <tuple>

namespace orvo {

// A status-only answer: the profile change's and the single-field editors'.
struct NicknameEntity {
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("status", &NicknameEntity::status));

    bool operator==(const NicknameEntity&) const = default;
};

} // namespace orvo
