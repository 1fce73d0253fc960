/*
 * Holds the decoded answer to a request for another verification e-mail; data and status are each
 * optional, so an answer lacking either one still decodes.
 */
#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <tuple>

namespace orvo {

struct ResendVerifyEmailDataModel {
    std::int64_t userId = 0;

    // The table stands below the field because a static member's initializer sees only the members
    // declared before it.
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("user_id", &ResendVerifyEmailDataModel::userId));

    bool operator==(const ResendVerifyEmailDataModel&) const = default;
};

// The answer of the request for a new verification e-mail; only `status` is read.
struct ResendVerifyEmailModel {
    // When the block is present its "user_id" must be there too, since userId is not optional.
    std::optional<ResendVerifyEmailDataModel> data;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &ResendVerifyEmailModel::data),
                        kits::json::key("status", &ResendVerifyEmailModel::status));

    bool operator==(const ResendVerifyEmailModel&) const = default;
};

} // namespace orvo
