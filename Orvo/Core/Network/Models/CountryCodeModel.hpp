#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// One country of the service's list. All four keys are required; the calling code may carry a
// leading "+", which every reader removes.
struct DataCountryCode {
    std::int64_t id = 0;
    std::string code;
    std::string name;
    std::string phoneCode;

    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &DataCountryCode::id),
        kits::json::key("phone_code", &DataCountryCode::phoneCode),
        kits::json::key("code", &DataCountryCode::code), kits::json::key("name", &DataCountryCode::name));

    bool operator==(const DataCountryCode&) const = default;
};

// The country list in the server's order. One country that does not decode fails the list.
struct CountryCodeModel {
    std::vector<DataCountryCode> data;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &CountryCodeModel::data),
                                                     kits::json::key("status", &CountryCodeModel::status));

    bool operator==(const CountryCodeModel&) const = default;
};

} // namespace orvo
