#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Json.hpp"

#include <boost/json/value.hpp>

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// The user-list answer (users, meta, status). The web profile's presenter keeps a slot of this
// type that stays empty.
struct UsersTalentEntity {
    std::optional<std::vector<boost::json::value>> data;
    std::optional<boost::json::value> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &UsersTalentEntity::data),
                                                     kits::json::key("meta", &UsersTalentEntity::meta),
                                                     kits::json::key("status", &UsersTalentEntity::status));
};

} // namespace orvo
