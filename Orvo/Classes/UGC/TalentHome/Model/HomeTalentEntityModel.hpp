#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// A competition tab of the short-video home.
struct HomeTalentEntityModel {
    std::optional<std::int64_t> id;
    std::optional<std::string> title;
    std::optional<std::string> thumbnail;

    bool operator==(const HomeTalentEntityModel&) const = default;
};

} // namespace orvo
