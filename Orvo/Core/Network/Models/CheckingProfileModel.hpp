#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>

namespace orvo {

// What the signed-in user has left to complete. A missing or null flag reads as true (nothing left);
// a flag of another type fails the record.
struct DataCheckingProfileModel {
    bool interest = true;
    bool profile = true;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("interest", &DataCheckingProfileModel::interest).orDefault(),
                        kits::json::key("profile", &DataCheckingProfileModel::profile).orDefault());

    bool operator==(const DataCheckingProfileModel&) const = default;
};

// The profile-completeness answer (GET v2 /user/complete). Never stored.
struct CheckingProfileModel {
    std::optional<DataCheckingProfileModel> data;
    StatusModel status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &CheckingProfileModel::data),
                        kits::json::key("status", &CheckingProfileModel::status));

    bool operator==(const CheckingProfileModel&) const = default;
};

} // namespace orvo
