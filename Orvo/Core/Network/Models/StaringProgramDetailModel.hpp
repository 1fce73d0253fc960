/*
 * Maps one cast record from its snake_case keys to typed fields; only the id is required, so a
 * record with no name or image still decodes.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One cast member of a programme; the screens show `name`.
struct StaringProgramDetailModel {
    std::int64_t id = 0;
    // This comes from its own key and is not put together from firstName and lastName, so it can
    // be empty while both of those are set.
    std::optional<std::string> name;
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    std::optional<std::string> image;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &StaringProgramDetailModel::id),
                        kits::json::key("name", &StaringProgramDetailModel::name),
                        kits::json::key("first_name", &StaringProgramDetailModel::firstName),
                        kits::json::key("last_name", &StaringProgramDetailModel::lastName),
                        kits::json::key("image", &StaringProgramDetailModel::image));

    bool operator==(const StaringProgramDetailModel&) const = default;
};

} // namespace orvo
