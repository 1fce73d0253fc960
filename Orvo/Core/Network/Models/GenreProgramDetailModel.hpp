/*
 * Holds one genre, as listed in stream links and programme details, with its JSON key table.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One genre of a programme.
struct GenreProgramDetailModel {
    // Without orDefault() on its key the id is required, so the 0 is no fallback for a missing
    // one.
    std::int64_t id = 0;
    std::optional<std::string> name;
    std::optional<std::string> image;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &GenreProgramDetailModel::id),
                        kits::json::key("name", &GenreProgramDetailModel::name),
                        kits::json::key("image", &GenreProgramDetailModel::image));

    bool operator==(const GenreProgramDetailModel&) const = default;
};

} // namespace orvo
