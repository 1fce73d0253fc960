#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <tuple>

namespace orvo {

// The availability check's answer (POST v3 /user/exist) for a new e-mail address or phone number:
// code 0 means free. Only the status block is read.
struct PhoneNumberEntity {
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("status", &PhoneNumberEntity::status));

    bool operator==(const PhoneNumberEntity&) const = default;
};

} // namespace orvo
