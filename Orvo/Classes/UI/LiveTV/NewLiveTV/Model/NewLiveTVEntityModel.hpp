#pragma once

#include "Classes/UI/LiveTV/NewLiveTV/Model/NewLiveTVDatum.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/Model/NewLiveTVStatus.hpp"
#include "kits/json/Key.hpp"

#include <boost/json/value.hpp>

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// The body of a channel's schedule grouped by day. "meta" must be absent or null: anything else
// makes the answer unreadable (see isMetaNull), as the app has always required.
struct NewLiveTVEntityModel {
    std::vector<NewLiveTVDatum> data;
    std::optional<boost::json::value> meta;
    NewLiveTVStatus status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &NewLiveTVEntityModel::data),
                        kits::json::key("meta", &NewLiveTVEntityModel::meta),
                        kits::json::key("status", &NewLiveTVEntityModel::status));

    // True when "meta" was absent or null ("Wrong type for JSONNull" otherwise).
    bool isMetaNull() const { return !meta || meta->is_null(); }

    bool operator==(const NewLiveTVEntityModel&) const = default;
};

} // namespace orvo
