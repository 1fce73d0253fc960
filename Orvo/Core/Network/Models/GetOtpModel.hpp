#pragma once

#include "Core/Network/Models/DataModel.hpp"
#include "Core/Network/Models/MetaModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>

namespace orvo {

// The answer of a one-time-code request: the status is required, `data` and `meta` are absent
// when missing or null. The callers read only the status.
struct GetOtpModel {
    std::optional<DataModel> data;
    std::optional<MetaModel> meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &GetOtpModel::data),
                                                     kits::json::key("meta", &GetOtpModel::meta),
                                                     kits::json::key("status", &GetOtpModel::status));

    bool operator==(const GetOtpModel&) const = default;
};

} // namespace orvo
