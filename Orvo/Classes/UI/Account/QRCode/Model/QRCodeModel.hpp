#pragma once

#include "Core/Network/Models/Status.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The service's answer to a scanned code: the link to open when it accepts the code. Every key may
// be missing; a key of another type does not decode.
struct QRCodeModel {
    std::optional<std::string> data;
    std::optional<std::string> meta;
    std::optional<Status> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &QRCodeModel::data),
                                                     kits::json::key("meta", &QRCodeModel::meta),
                                                     kits::json::key("status", &QRCodeModel::status));

    bool operator==(const QRCodeModel&) const = default;
};

} // namespace orvo
