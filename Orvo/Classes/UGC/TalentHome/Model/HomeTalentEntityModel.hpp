/*
 * Plain data for one tab, read from JSON with every member optional.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// A competition tab of the short-video home.
struct HomeTalentEntityModel {
    // The detail page asks for its videos with this id when opened from a tab, and uses 0 when it
    // is unset.
    std::optional<std::int64_t> id;
    std::optional<std::string> title;
    std::optional<std::string> thumbnail;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &HomeTalentEntityModel::id),
                        kits::json::key("title", &HomeTalentEntityModel::title),
                        kits::json::key("thumbnail", &HomeTalentEntityModel::thumbnail));

    bool operator==(const HomeTalentEntityModel&) const = default;
};

} // namespace orvo
