#pragma once

#include "Core/Network/Models/DataLink.hpp"
#include "Core/Network/Models/Meta.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>

namespace orvo {

// The answer to a stream-link request. Every block may be absent; the requesters accept the link
// only with a status of code 0.
struct GetLinkModel {
    std::optional<DataLink> data;
    std::optional<Meta> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &GetLinkModel::data),
                                                     kits::json::key("meta", &GetLinkModel::meta),
                                                     kits::json::key("status", &GetLinkModel::status));

    // True when the status block is present with code 0.
    bool isSuccess() const { return status && status->code == 0; }

    bool operator==(const GetLinkModel&) const = default;
};

} // namespace orvo
