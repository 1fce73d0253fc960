#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// One genre of a programme.
struct GenreProgramDetailModel {
    std::int64_t id = 0;
    std::optional<std::string> name;
    std::optional<std::string> image;

    bool operator==(const GenreProgramDetailModel&) const = default;
};

} // namespace orvo
