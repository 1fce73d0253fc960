#pragma once

#include "Classes/UI/ProgramDetail/Rate/Model/DataRate.hpp"
#include "Classes/UI/ProgramDetail/Rate/Model/MetaRate.hpp"
#include "Classes/UI/ProgramDetail/Rate/Model/StatusRate.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// The answer to sending or reading a rating; only the first rating of `data` is read.
struct RateModel {
    std::optional<std::vector<DataRate>> data;
    std::optional<MetaRate> meta;
    StatusRate status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &RateModel::data), kits::json::key("meta", &RateModel::meta),
                        kits::json::key("status", &RateModel::status));

    bool operator==(const RateModel&) const = default;
};

} // namespace orvo
