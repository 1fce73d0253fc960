#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <tuple>

namespace orvo {

// The answer to a contact-form message: status code 0 means the service accepted it.
struct ContactUsModel {
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("status", &ContactUsModel::status));

    bool operator==(const ContactUsModel&) const = default;
};

} // namespace orvo
