#pragma once

#include "Classes/UI/ProgramDetail/Rate/Model/DataRate.hpp"
#include "Classes/UI/ProgramDetail/Rate/Model/MetaRate.hpp"
#include "Classes/UI/ProgramDetail/Rate/Model/StatusRate.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// The answer to both rating requests: the user's rating of the item (only the first element
// counts) and the status block, which is required.
struct RateModel {
    std::optional<std::vector<DataRate>> data;
    std::optional<MetaRate> meta;
    StatusRate status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &RateModel::data), kits::json::key("meta", &RateModel::meta),
                        kits::json::key("status", &RateModel::status));

    // The current rating: the first element's status, "INDIFFERENT" when there is none.
    std::string currentStatus() const {
        if (data && !data->empty() && data->front().status) {
            return *data->front().status;
        }
        return "INDIFFERENT";
    }

    bool operator==(const RateModel&) const = default;
};

} // namespace orvo
