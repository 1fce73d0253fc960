#pragma once

#include "Core/Network/Models/GenreProgramDetailModel.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// One programme. Holds the fields the video-quality reports read so far.
struct ItemProgramDetailModel {
    std::int64_t id = 0;
    std::optional<std::string> title;
    std::optional<std::string> programTypeName;
    std::optional<std::vector<GenreProgramDetailModel>> genre;

    bool operator==(const ItemProgramDetailModel&) const = default;
};

} // namespace orvo
